// The browser build, checked in headless Chromium as a phone user would meet it: the page loads
// with no error, draws a frame soon, a touch drag steers the swordsman, and progress survives a
// reload. Usage: node smoke.mjs WEB_DIR [SHOT_DIR]; prints one line per check, then a summary.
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

// Where the swordsman is: the middle of the pixels of his green checked coat, which nothing else
// on the road shares (the grass is a duller, yellower green).
function swordsman(image, pixelRatio = phone.viewport.deviceScaleFactor) {
    let sumX = 0, sumY = 0, count = 0;
    for (let y = 0; y < image.height; y += 2)
        for (let x = 0; x < image.width; x += 2) {
            const i = (y * image.width + x) * 4;
            const r = image.rgba[i], g = image.rgba[i + 1], b = image.rgba[i + 2];
            if (g > 100 && g - r > 55 && g - b > 25) {
                sumX += x;
                sumY += y;
                ++count;
            }
        }
    if (count < 50) return null;
    return { x: sumX / count / pixelRatio, y: sumY / count / pixelRatio };
}

const server = await serve(webDir);
const browser = await launch();
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
try {
    const { page, problems } = await openPage(browser, phone);

    await check('the title page loads and draws a frame', async () => {
        await page.goto(server.url, { waitUntil: 'load' });
        const ms = await waitFor(page, 'the first frame', () => Module.firstFrameMs, 20);
        await sleep(1500); // past any fade-in
        const frame = drawnShare(await screenshot(page, 'start.png'));
        if (frame.lit < 0.5 || frame.colours < 20)
            throw new Error(`the screen looks blank (${(frame.lit * 100).toFixed(0)}% lit, ${frame.colours} colours)`);
        return `first frame after ${Math.round(ms)} ms; ${frame.colours} colours`;
    });

    await check("a tap on the title's start button starts a run", async () => {
        // The button sits low in the middle of the 1080 x 1920 canvas, letterboxed into the screen.
        const { width, height } = phone.viewport;
        const scale = Math.min(width / 1080, height / 1920);
        const at = { x: width / 2, y: (height - 1920 * scale) / 2 + 1500 * scale };
        await page.touchscreen.tap(at.x, at.y);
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

    await check('no console error, uncaught exception or failed request', async () => {
        if (problems.length) throw new Error(problems.join('; '));
    });
} finally {
    await browser.close();
    await server.close();
}
console.log(`browser: ${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
