// The page around the game: the canvas, load progress, start-up errors shown on the page, sound
// that starts on the first touch, click or key (browsers keep it silent before one), and no
// pinch zoom or page bounce under a drag.
'use strict';

var statusLine = document.getElementById('status');
function showStatus(text) {
    statusLine.textContent = text;
    statusLine.hidden = !text;
}

// The page's address may carry some of the game's flags: ?scene=game&seed=7&debug=allUnlocked
// starts like `breathroad --scene game --seed 7 --debug allUnlocked`.
function argumentsFromAddress(search) {
    var allowed = ['scene', 'seed', 'debug', 'breaths', 'sample', 'autoplay', 'run-unfocused'];
    var args = [];
    new URLSearchParams(search).forEach(function (value, name) {
        if (allowed.indexOf(name) < 0) {
            console.warn('Breath Road: the page ignores "' + name + '" (it knows ' + allowed.join(', ') + ')');
            return;
        }
        args.push('--' + name);
        if (value !== '') args.push(value);
    });
    return args;
}

var Module = {
    canvas: document.getElementById('canvas'),
    arguments: argumentsFromAddress(location.search),
    // Milliseconds from the start of the page to the end of the game's first frame, and the turns
    // of the game's loop so far.
    firstFrameMs: null,
    turns: 0,
    postMainLoop: function () {
        ++Module.turns;
        if (Module.firstFrameMs !== null) return;
        Module.firstFrameMs = performance.now();
        showStatus('');
    },
    // The packs hold SVG, JSON and sound files that the game decodes itself.
    noImageDecoding: true,
    noAudioDecoding: true,
    print: function (text) {
        console.log(text);
    },
    printErr: function (text) {
        console.warn(text);
    },
    setStatus: function (text) {
        // "Downloading data... (123/456)" while the packs arrive.
        var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
        showStatus(m ? 'Loading… ' + Math.round((100 * m[1]) / m[2]) + '%' : text ? 'Loading…' : '');
    },
    onAbort: function (what) {
        showStatus('The game stopped: ' + what + '. Reload the page to start again.');
    },
    onExit: function (code) {
        if (code !== 0) showStatus('The game could not start (see the browser console). Reload the page to try again.');
    },
};
showStatus('Loading…');
window.addEventListener('error', function (event) {
    showStatus('The game could not start: ' + event.message);
});

// Sound: the first gesture that counts as one (a key, a click, the end of a touch) lets the
// game's audio context run. It pauses with the tab, as the game itself does.
function audioContext() {
    return Module['SDL2'] && Module['SDL2'].audioContext;
}
function startAudio() {
    var ctx = audioContext();
    if (ctx && ctx.state === 'suspended' && !document.hidden) ctx.resume();
}
['keydown', 'mousedown', 'pointerup', 'touchend', 'click'].forEach(function (name) {
    window.addEventListener(name, startAudio, { capture: true, passive: true });
});
document.addEventListener('visibilitychange', function () {
    var ctx = audioContext();
    if (!ctx) return;
    if (document.hidden) ctx.suspend();
    else if (navigator.userActivation ? navigator.userActivation.hasBeenActive : true) ctx.resume();
});

// A drag steers the swordsman; it must never scroll, zoom or bounce the page (Safari ignores the
// viewport's no-zoom and needs its gesture events cancelled).
['gesturestart', 'gesturechange', 'dblclick'].forEach(function (name) {
    document.addEventListener(name, function (event) {
        event.preventDefault();
    });
});
document.addEventListener(
    'touchmove',
    function (event) {
        event.preventDefault();
    },
    { passive: false }
);
document.addEventListener('contextmenu', function (event) {
    event.preventDefault();
});
