// The browser build, checked in headless Chromium as a phone user would meet it: the first visit
// is light and draws soon, a whole run plays by taps (the title, a run, an offer, the pause, the
// end, the title again), a touch drag steers the swordsman, progress survives a reload, errors show
// on the page, and a second start needs no network. Usage: node smoke.mjs WEB_DIR [SHOT_DIR];
// prints one line per check, then a summary.
import fs from 'node:fs';
import path from 'node:path';
import { decodePng } from './png.mjs';
import { launch, openPage, phone, serve, waitFor } from './browser.mjs';

const webDir = process.argv[2];
const shotDir = process.argv[3] || path.join(webDir, '..', 'web-test');
fs.mkdirSync(shotDir, { recursive: true });

let passed = 0;
let failed = 0;
async function check(name, body) {
    const started = Date.now();
    try {
        const detail = await body();
        ++passed;
        console.log(`ok   ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)${detail ? ': ' + detail : ''}`);
    } catch (error) {
        ++failed;
        console.log(`FAIL ${name}: ${error.message}`);
    }
}

async function screenshot(page, file) {
    const png = await page.screenshot(file ? { path: path.join(shotDir, file) } : {});
    return decodePng(Buffer.from(png));
}

// A frame is drawn when most of the screen is not the page's black and it holds many colours.
function drawnShare(image) {
    const colours = new Set();
    let lit = 0;
    for (let i = 0; i < image.rgba.length; i += 4 * 7) {
        const [r, g, b] = image.rgba.subarray(i, i + 3);
        if (r + g + b > 30) ++lit;
        colours.add(((r >> 4) << 8) | ((g >> 4) << 4) | (b >> 4));
    }
    return { lit: lit / (image.rgba.length / (4 * 7)), colours: colours.size };
}

// Where the swordsman is: the middle of the gold of his ring and the marker above him, which
// nothing else on the road shares; the top rows are left out, where breath frames can be yellow.
function swordsman(image, pixelRatio = phone.viewport.deviceScaleFactor) {
    let sumX = 0, sumY = 0, count = 0;
    for (let y = Math.floor(image.height * 0.15); y < image.height; y += 2)
        for (let x = 0; x < image.width; x += 2) {
            const i = (y * image.width + x) * 4;
            const r = image.rgba[i], g = image.rgba[i + 1], b = image.rgba[i + 2];
            if (r > 220 && g > 170 && b < 110 && r - b > 130) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    if (count < 20) return null;
    return { x: sumX / count / pixelRatio, y: sumY / count / pixelRatio };
}

// Where a point of the 1080 x 1920 canvas shows on the letterboxed page, in CSS pixels.
function onPage(viewport, x, y) {
    const scale = Math.min(viewport.width / 1080, viewport.height / 1920);
    return { x: (viewport.width - 1080 * scale) / 2 + x * scale, y: (viewport.height - 1920 * scale) / 2 + y * scale };
}
async function tapCanvas(page, x, y) {
    const at = onPage(page.viewport(), x, y);
    await page.touchscreen.tap(at.x, at.y);
}
// Where an interface object shows, by its name and a path below it, as the game lays it out
// (canvas pixels); null while none of that name is active.
async function uiCentre(page, path) {
    const at = await page.evaluate((path) => Module.ccall('breathroad_ui_centre', 'string', ['string'], [path]), path);
    return at ? at.split(',').map(Number) : null;
}
// Waits for the object to show and to settle (panels come in with a short animation), then taps it.
async function tapUi(page, path, seconds = 10) {
    let at = null;
    for (let tries = 0; !at; ++tries) {
        if (tries > seconds * 5) throw new Error(`${path} did not show within ${seconds} s`);
        at = await uiCentre(page, path);
        if (!at) await sleep(200);
    }
    await sleep(800);
    at = (await uiCentre(page, path)) || at;
    await tapCanvas(page, at[0], at[1]);
}
async function gone(page, path, seconds = 5) {
    for (let tries = 0; tries < seconds * 5; ++tries) {
        if (!(await uiCentre(page, path))) return;
        await sleep(200);
    }
    throw new Error(`${path} still shows ${seconds} s after a tap on it`);
}

const server = await serve(webDir);
const browser = await launch();
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
// The most a first visit may fetch before the title draws, on the wire.
const firstVisitBudget = 2.5e6;
try {
    const { page, problems } = await openPage(browser, phone);

    await check('the title page loads light and draws a frame', async () => {
        const client = await page.createCDPSession();
        await client.send('Network.enable');
        let wire = 0;
        let counting = true;
        client.on('Network.loadingFinished', (e) => {
            if (counting) wire += e.encodedDataLength;
        });
        await page.goto(server.url, { waitUntil: 'load' });
        const ms = await waitFor(page, 'the first frame', () => Module.firstFrameMs, 20);
        counting = false;
        await client.detach();
        if (wire > firstVisitBudget) throw new Error(`${wire} bytes came before the first frame, more than ${firstVisitBudget}`);
        await sleep(1500); // past any fade-in
        const frame = drawnShare(await screenshot(page, 'start.png'));
        if (frame.lit < 0.5 || frame.colours < 20)
            throw new Error(`the screen looks blank (${(frame.lit * 100).toFixed(0)}% lit, ${frame.colours} colours)`);
        return `${(wire / 1e6).toFixed(2)} MB on the wire, first frame after ${Math.round(ms)} ms; ${frame.colours} colours`;
    });

    await check('a phone at device scale 3 is drawn at scale 2', async () => {
        const width = await page.evaluate(() => document.getElementById('canvas').width);
        if (width > phone.viewport.width * 2) throw new Error(`the canvas is ${width} pixels wide`);
        return `${width} pixels wide`;
    });

    await check("a tap on the title's start button starts a run", async () => {
        await tapUi(page, 'startButton');
        await sleep(2500); // the scene change
        if (!swordsman(await screenshot(page, 'run-start.png'))) throw new Error('no run started: the swordsman is not on the screen');
    });

    await check('a touch drag steers the swordsman', async () => {
        await sleep(1000);
        const before = swordsman(await screenshot(page, 'fight-before.png'));
        if (!before) throw new Error('the swordsman is not on the screen');
        // Press to the left of him and drag right, then hold the finger there.
        const at = { x: 120, y: 620 };
        await page.touchscreen.touchStart(at.x, at.y);
        for (let step = 1; step <= 10; ++step) {
            await page.touchscreen.touchMove(at.x + step * 8, at.y);
            await sleep(16);
        }
        await sleep(1200);
        const shot = await screenshot(page, 'fight-drag.png');
        await page.touchscreen.touchEnd();
        const after = swordsman(shot);
        if (!after) throw new Error('the swordsman left the screen');
        const moved = after.x - before.x;
        if (moved < 25) throw new Error(`he moved ${moved.toFixed(0)} px to the right, expected at least 25`);
        return `${moved.toFixed(0)} px to the right`;
    });

    // (Headless Chromium lets audio run before any gesture, so only the after is checked.)
    await check("the game's sound runs after a touch", async () => {
        const state = await page.evaluate(() => Module.SDL2?.audioContext?.state ?? 'without an audio context');
        if (state !== 'running') throw new Error(`after a touch the game's audio is ${state}`);
    });

    await check('a hidden tab holds the game and its sound', async () => {
        const other = await browser.newPage();
        await other.bringToFront();
        await sleep(300);
        const held = await page.evaluate(() => ({ turns: Module.turns, sound: Module.SDL2.audioContext.state }));
        await sleep(1000);
        const turns = await page.evaluate(() => Module.turns);
        await page.bringToFront();
        await other.close();
        await sleep(500);
        const back = await page.evaluate(() => ({ turns: Module.turns, sound: Module.SDL2.audioContext.state }));
        if (turns !== held.turns) throw new Error(`the game ran ${turns - held.turns} turns while hidden`);
        if (held.sound !== 'suspended') throw new Error(`its sound was ${held.sound} while hidden`);
        if (back.turns <= turns || back.sound !== 'running') throw new Error('it did not come back: ' + JSON.stringify(back));
        // The fight waits under the pause panel after the tab was left; Escape resumes it.
        await page.keyboard.press('Escape');
        await sleep(500);
    });

    await check('a key held down steers him too', async () => {
        const before = swordsman(await screenshot(page));
        await page.keyboard.down('ArrowLeft');
        await sleep(1000);
        const shot = await screenshot(page);
        await page.keyboard.up('ArrowLeft');
        const after = swordsman(shot);
        if (!before || !after) throw new Error('the swordsman is not on the screen');
        const moved = before.x - after.x;
        if (moved < 25) throw new Error(`he moved ${moved.toFixed(0)} px to the left, expected at least 25`);
        return `${moved.toFixed(0)} px to the left`;
    });

    await check('a save written by the game survives reloads', async () => {
        const listSave = () =>
            page.evaluate(() => {
                const files = {};
                for (const name of Module.FS.readdir('/save'))
                    if (!name.startsWith('.')) files[name] = Module.FS.readFile('/save/' + name, { encoding: 'utf8' });
                return { files, pending: Module.saveStorePending() };
            });
        const settled = () => waitFor(page, 'the save stored', () => !Module.saveStorePending(), 10);
        // Leave a damaged record in the browser's storage, as a crash in another tab might.
        await page.evaluate(() => {
            Module.FS.writeFile('/save/gameFile.txt', '{"featherCount": 3, broken');
            Module.storeSave();
        });
        await settled();
        // At start the game keeps the damaged text aside and writes a fresh record of its own.
        await page.reload({ waitUntil: 'load' });
        await waitFor(page, 'the first frame after the reload', () => Module.firstFrameMs, 20);
        await settled();
        const written = (await listSave()).files;
        const damaged = Object.keys(written).filter((name) => name.startsWith('gameFile.damaged-'));
        if (!written['gameFile.txt'] || !written['gameFile.txt'].includes('"featherCount"'))
            throw new Error('the game wrote no fresh record: ' + JSON.stringify(Object.keys(written)));
        if (damaged.length !== 1 || !written[damaged[0]].includes('broken'))
            throw new Error('the damaged text was not kept aside: ' + JSON.stringify(Object.keys(written)));
        // What the game wrote is what the next visit finds.
        await page.reload({ waitUntil: 'load' });
        await waitFor(page, 'the first frame after the second reload', () => Module.firstFrameMs, 20);
        const kept = (await listSave()).files;
        for (const name of Object.keys(written))
            if (kept[name] !== written[name]) throw new Error(`${name} changed or vanished across the reload`);
        return `${Object.keys(kept).join(', ')} kept`;
    });

    await check('on a desktop browser a mouse drag steers him', async () => {
        const desktop = await openPage(browser, { viewport: { width: 1280, height: 800 }, userAgent: phone.userAgent.replace(/ Mobile/, '') });
        try {
            await desktop.page.goto(server.url + '?scene=game', { waitUntil: 'load' });
            await waitFor(desktop.page, 'the first frame', () => Module.firstFrameMs, 20);
            await sleep(1000);
            const find = async () => swordsman(decodePng(Buffer.from(await desktop.page.screenshot())), 1);
            const before = await find();
            await desktop.page.mouse.move(640, 500);
            await desktop.page.mouse.down();
            for (let step = 1; step <= 10; ++step) {
                await desktop.page.mouse.move(640, 500 - step * 6);
                await sleep(16);
            }
            await sleep(800);
            const after = await find();
            await desktop.page.mouse.up();
            if (!before || !after) throw new Error('the swordsman is not on the screen');
            const moved = before.y - after.y;
            if (moved < 25) throw new Error(`he moved ${moved.toFixed(0)} px up, expected at least 25`);
            problems.push(...desktop.problems);
            return `${moved.toFixed(0)} px up`;
        } finally {
            await desktop.page.close();
        }
    });

    await check('a whole run plays by taps: the title, a run, an offer, the pause, the end, the title', async () => {
        // A fresh player with everything unlocked (no unlock notice over the end), a short level,
        // demons that fall to one cut: an offer comes within seconds, the run is won within a minute.
        const context = await browser.createBrowserContext();
        const fresh = await context.newPage();
        try {
            await fresh.emulate(phone);
            fresh.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
            await fresh.goto(server.url + '?debug=shortLevel,monsterOntHitDead,allUnlocked&seed=7', { waitUntil: 'load' });
            await waitFor(fresh, 'the title', () => Module.scene === 'title', 20);
            await tapUi(fresh, 'startButton');
            await waitFor(fresh, 'the run', () => Module.scene === 'game', 10);
            const held = await waitFor(fresh, 'the screen kept on in the fight', () => !navigator.wakeLock || Module.screenHeld(), 5);
            const cell = 'upgradeChoosePanel/card/cells/*';
            await tapUi(fresh, cell, 30); // the first level-up offer's first cell
            await gone(fresh, cell);
            await screenshot(fresh, 'flow-offer-taken.png');
            await tapUi(fresh, 'pauseButton');
            await tapUi(fresh, 'pausePanel/card/resumeButton');
            await gone(fresh, 'pausePanel/card/resumeButton');
            // Offers keep coming as he levels up: each is answered with its first cell until the
            // end panel shows; a first win names what it unlocked over it, one notice at a time.
            let offers = 1;
            let back = null;
            for (let tries = 0; !back; ++tries) {
                if (tries > 120) throw new Error('the run did not end within a minute');
                if (await uiCentre(fresh, cell)) {
                    ++offers;
                    await tapUi(fresh, cell);
                    await gone(fresh, cell);
                }
                back = (await uiCentre(fresh, 'gameWinPanel/card/backButton')) ? 'gameWinPanel/card/backButton' : (await uiCentre(fresh, 'gameLosePanel/card/backButton')) ? 'gameLosePanel/card/backButton' : null;
                if (!back) await sleep(500);
            }
            await screenshot(fresh, 'flow-end.png');
            const confirm = 'unlockNewStuffPanel/card/newStuffContainer/confirmButton';
            let notices = 0;
            for (let taps = 0; (await fresh.evaluate(() => Module.scene)) !== 'title'; ++taps) {
                if (taps > 10) throw new Error('the end panel did not lead back to the title');
                await sleep(1500); // a notice may follow the last one
                if (await uiCentre(fresh, confirm)) {
                    ++notices;
                    await tapUi(fresh, confirm);
                } else if (await uiCentre(fresh, back)) {
                    await tapUi(fresh, back); // 返回标题 / Back to title
                }
            }
            await waitFor(fresh, 'the title again', () => Module.scene === 'title', 10);
            await sleep(1000);
            await screenshot(fresh, 'flow-title.png');
            // The run has ended: nothing is left to continue (a deleted file must not read back).
            if (await uiCentre(fresh, 'keptRunPanel/card/continueButton')) throw new Error('the title offers to continue the run that ended');
            return `${offers} offers and ${notices} notices answered${held === true ? ', the screen kept on' : ''}`;
        } finally {
            await context.close();
        }
    });

    await check('a run goes on after a reload: the title offers it, and it comes back where it was', async () => {
        const context = await browser.createBrowserContext(); // a player of their own
        const player = await context.newPage();
        try {
            await player.emulate(phone);
            player.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
            await player.goto(server.url + '?seed=11', { waitUntil: 'load' });
            await waitFor(player, 'the title', () => Module.scene === 'title', 20);
            await tapUi(player, 'startButton');
            await waitFor(player, 'the run', () => Module.scene === 'game', 10);
            // The run is kept every few seconds of play; the page stores each write at once.
            const kept = () => Module.FS.analyzePath('/save/keptRun.rep').exists && !Module.saveStorePending();
            await waitFor(player, 'the kept run', kept, 20);
            await sleep(7000);
            await waitFor(player, 'the kept run stored', () => !Module.saveStorePending(), 10);
            const before = await player.evaluate(() => Module.FS.stat('/save/keptRun.rep').size);
            await player.reload({ waitUntil: 'load' });
            await waitFor(player, 'the title after the reload', () => Module.scene === 'title', 20);
            await tapUi(player, 'keptRunPanel/card/continueButton');
            await waitFor(player, 'the run again', () => Module.scene === 'game', 20);
            // Caught up, the run comes back paused, where it was: a new run would not.
            await tapUi(player, 'pausePanel/card/resumeButton', 60);
            await gone(player, 'pausePanel/card/resumeButton');
            await screenshot(player, 'continued.png');
            return `kept run of ${before} bytes continued`;
        } finally {
            await context.close();
        }
    });

    await check('a bad flag in the address says what is wrong on the page', async () => {
        const context = await browser.createBrowserContext(); // no service worker of an earlier visit
        const bad = await context.newPage();
        try {
            await bad.emulate(phone);
            await bad.goto(server.url + '?seed=abc', { waitUntil: 'load' });
            const said = await waitFor(bad, 'a message', () => document.querySelector('.problem #status')?.textContent, 15);
            if (!/seed/.test(said)) throw new Error(`the page says "${said}"`);
            await screenshot(bad, 'bad-flag.png');
            return said;
        } finally {
            await context.close();
        }
    });

    await check('a file that cannot be loaded is named on the page', async () => {
        const context = await browser.createBrowserContext(); // no service worker of an earlier visit
        const failing = await context.newPage();
        try {
            await failing.emulate(phone);
            await failing.setRequestInterception(true);
            failing.on('request', (request) => (request.url().endsWith('/font.data') ? request.respond({ status: 404, body: '' }) : request.continue()));
            await failing.goto(server.url, { waitUntil: 'load' });
            const said = await waitFor(failing, 'a message', () => document.querySelector('.problem #status')?.textContent, 15);
            if (!/font\.data/.test(said) || !/404/.test(said)) throw new Error(`the page says "${said}"`);
            return said;
        } finally {
            await context.close();
        }
    });

    await check('after a first visit the game starts with no network', async () => {
        await waitFor(page, 'the offline copy', async () => (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated', 60);
        await server.close(); // no server, no network for this page
        await page.reload({ waitUntil: 'load' });
        const ms = await waitFor(page, 'the first frame with no network', () => Module.firstFrameMs, 20);
        await sleep(1000);
        const frame = drawnShare(await screenshot(page, 'offline.png'));
        if (frame.lit < 0.5 || frame.colours < 20) throw new Error('the screen looks blank');
        // Requests that failed while the server was gone are this check's own doing.
        for (let i = problems.length - 1; i >= 0; --i) if (/request failed/.test(problems[i])) problems.splice(i, 1);
        return `first frame after ${Math.round(ms)} ms`;
    });

    await check('no console error, uncaught exception or failed request', async () => {
        if (problems.length) throw new Error(problems.join('; '));
    });
} finally {
    await browser.close();
    await server.close();
}
console.log(`browser: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
