// The page around the game: it loads the game's files itself (so the loading screen shows real
// progress and a failed file says which and why), shows start-up errors on the page, starts sound
// on the first touch, click or key (browsers keep it silent before one), keeps the screen awake
// during a fight, stores the save the moment the page is hidden, draws at most at device scale 2
// (less by itself when frames run long), and keeps the game's files for offline starts through
// its service worker (sw.js). No pinch zoom or page bounce under a drag.
'use strict';

// Written in by the build (tools/web/finish_site.py): the version and the byte sizes of the files.
var site = '@SITE@';
if (typeof site === 'string') site = { version: 'unbuilt', sizes: {} };

var chinese = /^zh\b/i.test(navigator.language || '');
var words = chinese
    ? {
          loading: '载入中…',
          starting: '启动中…',
          reload: '重新载入',
          plain: '不带参数启动',
          network: function (file) { return '无法载入 ' + file + '：网络连接失败。请检查网络后重新载入。'; },
          status: function (file, code) { return '无法载入 ' + file + '：服务器返回 ' + code + '。'; },
          stopped: function (what) { return '游戏停止了：' + what; },
          failed: function (what) { return '游戏无法启动：' + what; },
      }
    : {
          loading: 'Loading…',
          starting: 'Starting…',
          reload: 'Reload',
          plain: 'Start without the flags',
          network: function (file) { return 'Could not load ' + file + ': the network failed. Check the connection and reload.'; },
          status: function (file, code) { return 'Could not load ' + file + ': the server answered ' + code + '.'; },
          stopped: function (what) { return 'The game stopped: ' + what; },
          failed: function (what) { return 'The game could not start: ' + what; },
      };

var loadingScreen = document.getElementById('loading');
var statusLine = document.getElementById('status');
var barFill = document.getElementById('bar-fill');
function showStatus(text, share) {
    if (loadingScreen.classList.contains('problem')) return; // a problem stays until a reload
    statusLine.textContent = text;
    if (share !== undefined) barFill.style.width = Math.round(Math.min(1, share) * 100) + '%';
}
// A problem stays on the screen with what to do about it; the game's canvas is covered.
function showProblem(text) {
    console.error('Breath Road: ' + text);
    loadingScreen.hidden = false;
    statusLine.textContent = text;
    loadingScreen.classList.add('problem');
    var buttons = document.getElementById('buttons');
    buttons.hidden = false;
    document.getElementById('reload').textContent = words.reload;
    var plain = document.getElementById('plain');
    plain.textContent = words.plain;
    plain.hidden = !location.search;
}
document.getElementById('reload').addEventListener('click', function () {
    location.reload();
});
document.getElementById('plain').addEventListener('click', function () {
    location.href = location.pathname;
});

// The page's address may carry some of the game's flags: ?scene=game&seed=7&debug=allUnlocked
// starts like `breathroad --scene game --seed 7 --debug allUnlocked`. `scale` is the page's own:
// the most device pixels per CSS pixel to draw at (a number, or "full").
var params = new URLSearchParams(location.search);
function argumentsFromAddress() {
    var allowed = ['scene', 'seed', 'debug', 'breaths', 'sample', 'autoplay', 'run-unfocused', 'continue'];
    var args = [];
    params.forEach(function (value, name) {
        if (name === 'scale') return;
        if (allowed.indexOf(name) < 0) {
            console.warn('Breath Road: the page ignores "' + name + '" (it knows ' + allowed.join(', ') + ', scale)');
            return;
        }
        args.push('--' + name);
        if (value !== '') args.push(value);
    });
    return args;
}

// --- the drawing scale ---------------------------------------------------------------------------
// A phone at device scale 3 would draw nine pixels per CSS pixel; two look as sharp at arm's length
// and cost less than half. When frames still run long (a slow phone in a crowded fight), the scale
// steps down by itself, to 1 at the least, and stays down for the visit.
var drawScale = (function () {
    // ?scale=N (or full) fixes the limit, for measuring: the scale then never steps down.
    var asked = params.get('scale');
    var fixed = asked === 'full' || Number(asked) > 0;
    var limit = asked === 'full' ? Infinity : Number(asked) > 0 ? Number(asked) : 2;
    var frames = [];
    var last = 0;
    var settleUntil = 0;
    function current() {
        return Math.min(window.devicePixelRatio || 1, limit);
    }
    // One call per frame the game drew.
    function frame(now) {
        if (fixed) return;
        if (document.hidden || last === 0 || now - last > 500) {
            last = now;
            frames.length = 0;
            return;
        }
        frames.push(now - last);
        last = now;
        if (frames.length < 90 || now < settleUntil) return;
        var sorted = frames.slice().sort(function (a, b) { return a - b; });
        frames.length = 0;
        // Slower than 45 frames a second in the middle of the last one and a half seconds.
        if (sorted[sorted.length >> 1] > 1000 / 45 && current() > 1) {
            limit = Math.max(1, current() - 0.5);
            settleUntil = now + 2000;
            console.log('Breath Road: frames run long; drawing at device scale ' + current() + ' from now on');
            window.dispatchEvent(new Event('resize')); // the game takes the new scale on a resize
        }
    }
    return { current: current, frame: frame };
})();

// --- the game's module -----------------------------------------------------------------------------
var recentErrors = [];
var packs = {};
var Module = {
    canvas: document.getElementById('canvas'),
    arguments: argumentsFromAddress(),
    // Milliseconds from the start of the page to the end of the game's first frame, and the turns
    // of the game's loop so far.
    firstFrameMs: null,
    turns: 0,
    version: site.version,
    drawScale: drawScale.current,
    postMainLoop: function () {
        ++Module.turns;
        drawScale.frame(performance.now());
        if (Module.firstFrameMs !== null) return;
        Module.firstFrameMs = performance.now();
        loadingScreen.classList.add('done');
        setTimeout(function () {
            if (!loadingScreen.classList.contains('problem')) loadingScreen.hidden = true;
        }, 400);
        setTimeout(afterFirstFrame, 0);
        checkSideways();
    },
    // The packs hold SVG, JSON and sound files that the game decodes itself.
    noImageDecoding: true,
    noAudioDecoding: true,
    // The packs' loaders ask for their data here: the page fetched it already.
    getPreloadedPackage: function (name) {
        var data = packs[name.split('/').pop()];
        delete packs[name.split('/').pop()];
        return data;
    },
    print: function (text) {
        console.log(text);
    },
    printErr: function (text) {
        console.warn(text);
        recentErrors.push(text);
        if (recentErrors.length > 4) recentErrors.shift();
    },
    setStatus: function () {},
    // main() has returned or handed its loop to the browser. A game that could not start (a bad
    // flag in the address) returned with its reason on the error stream and never draws: with the
    // runtime kept alive, onExit does not hear of it.
    postRun: [
        function () {
            setTimeout(function () {
                if (Module.firstFrameMs !== null || document.hidden) return;
                var said = recentErrors.filter(function (line) { return /^breathroad: /.test(line); });
                if (said.length) showProblem(words.failed(said[said.length - 1].replace(/^breathroad: /, '')));
            }, 1500);
        },
    ],
    onAbort: function (what) {
        showProblem(words.stopped(String(what)));
    },
    onExit: function (code) {
        if (code === 0) return;
        // The game said what was wrong on its error stream, as it does on a terminal.
        var said = recentErrors.filter(function (line) { return /\S/.test(line); });
        showProblem(words.failed(said.length ? said[said.length - 1] : 'exit code ' + code));
    },
};
window.addEventListener('error', function (event) {
    if (Module.firstFrameMs === null) showProblem(words.failed(event.message));
});
window.addEventListener('unhandledrejection', function (event) {
    if (Module.firstFrameMs === null) showProblem(words.failed(String(event.reason && event.reason.message || event.reason)));
});

// Fetches one file, counting its bytes as they arrive.
function download(name, counted) {
    return fetch(name).then(
        function (response) {
            if (!response.ok) throw new Error(words.status(name, response.status));
            if (!response.body) return response.arrayBuffer().then(function (data) { counted(data.byteLength); return data; });
            var reader = response.body.getReader();
            var chunks = [];
            var size = 0;
            function next() {
                return reader.read().then(function (part) {
                    if (part.done) {
                        var data = new Uint8Array(size);
                        var at = 0;
                        chunks.forEach(function (chunk) {
                            data.set(chunk, at);
                            at += chunk.length;
                        });
                        return data.buffer;
                    }
                    chunks.push(part.value);
                    size += part.value.length;
                    counted(part.value.length);
                    return next();
                });
            }
            return next().catch(function () { throw new Error(words.network(name)); });
        },
        function () {
            throw new Error(words.network(name));
        }
    );
}

function loadScript(src) {
    return new Promise(function (resolve, reject) {
        var script = document.createElement('script');
        script.src = src;
        script.async = false;
        script.onload = resolve;
        script.onerror = function () { reject(new Error(words.network(src))); };
        document.body.appendChild(script);
    });
}

// A new version waiting in the service worker takes over now, before anything of this one loads.
function takeOverNewVersion() {
    if (!('serviceWorker' in navigator) || !navigator.serviceWorker.controller) return Promise.resolve(false);
    return navigator.serviceWorker.getRegistration().then(function (registration) {
        if (!registration || !registration.waiting) return false;
        return new Promise(function (resolve) {
            navigator.serviceWorker.addEventListener('controllerchange', function () { resolve(true); }, { once: true });
            registration.waiting.postMessage('take-over');
            setTimeout(function () { resolve(false); }, 3000);
        }).then(function (took) {
            if (took) location.reload();
            return took;
        });
    }, function () { return false; });
}

function loadGame() {
    var files = ['breathroad.wasm', 'content.data', 'font.data'];
    var total = files.reduce(function (sum, file) { return sum + (site.sizes[file] || 0); }, 0) || 1;
    var loaded = 0;
    showStatus(words.loading + ' 0%', 0);
    function counted(bytes) {
        loaded += bytes;
        showStatus(words.loading + ' ' + Math.min(99, Math.floor((100 * loaded) / total)) + '%', loaded / total);
    }
    return Promise.all(files.map(function (file) { return download(file, counted); }))
        .then(function (data) {
            Module.wasmBinary = data[0];
            packs['content.data'] = data[1];
            packs['font.data'] = data[2];
            showStatus(words.starting, 1);
            return loadScript('content.js');
        })
        .then(function () { return loadScript('font.js'); })
        .then(function () { return loadScript('breathroad.js'); });
}

// After the first frame: the music, then the service worker, which keeps everything for next time.
function afterFirstFrame() {
    download('music.data', function () {})
        .then(function (data) {
            packs['music.data'] = data;
            return loadScript('music.js');
        })
        .then(function () {
            if (Module['_breathroad_late_content_arrived']) Module['_breathroad_late_content_arrived']();
        })
        .catch(function (error) {
            console.warn('Breath Road: the music did not load (' + error.message + '); playing without it');
        })
        .then(function () {
            if ('serviceWorker' in navigator && window.isSecureContext)
                navigator.serviceWorker.register('sw.js').catch(function (error) {
                    console.warn('Breath Road: no offline copy (' + error.message + ')');
                });
        });
}

showStatus(words.loading, 0);
takeOverNewVersion()
    .then(function (reloading) {
        if (!reloading) return loadGame();
    })
    .catch(function (error) {
        showProblem(error.message);
    });

// --- sound, the screen, a hidden page ------------------------------------------------------------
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

// The screen stays on while a fight is showing (a phone would dim and lock it between touches).
var scene = '';
var wakeLock = null;
function holdScreen() {
    var want = scene === 'game' && !document.hidden;
    if (want && !wakeLock && navigator.wakeLock) {
        wakeLock = navigator.wakeLock.request('screen').then(
            function (lock) {
                lock.addEventListener('release', function () { wakeLock = null; });
                if (scene !== 'game') lock.release();
                return lock;
            },
            function () {
                wakeLock = null;
            }
        );
    } else if (!want && wakeLock) {
        var held = wakeLock;
        wakeLock = null;
        held.then(function (lock) { if (lock) lock.release(); });
    }
}
Module.onScene = function (name) {
    scene = name;
    Module.scene = name;
    holdScreen();
};
Module.screenHeld = function () {
    return wakeLock !== null;
};

// Held sideways, the upright game is a narrow strip between two bars (a drag in them still
// steers): the bars say that the phone held upright shows everything larger.
var sidewaysHint = document.getElementById('sideways');
sidewaysHint.textContent = chinese ? '竖着拿手机，画面和文字更大' : 'Hold the phone upright for a larger game';
function checkSideways() {
    var narrow = window.innerWidth > window.innerHeight * 1.3 && window.innerHeight < 600;
    sidewaysHint.hidden = !(narrow && Module.firstFrameMs !== null && matchMedia('(pointer: coarse)').matches);
}
window.addEventListener('resize', checkSideways);
window.addEventListener('orientationchange', checkSideways);

// A hidden page may never come back (a phone's app switcher closes it, a tab is closed): the game
// writes what it keeps now, and the save folder is stored at once, not after the next frame.
function pageHidden() {
    if (Module['_breathroad_page_hidden']) Module['_breathroad_page_hidden']();
    if (Module['storeSave'] && Module.firstFrameMs !== null) Module['storeSave'](true);
}
document.addEventListener('visibilitychange', function () {
    var ctx = audioContext();
    if (document.hidden) {
        pageHidden();
        if (ctx) ctx.suspend();
    } else if (ctx && (navigator.userActivation ? navigator.userActivation.hasBeenActive : true)) {
        ctx.resume();
    }
    holdScreen();
});
window.addEventListener('pagehide', pageHidden);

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
