// Frames per second of a crowded fight on a phone-sized page in headless Chromium: the crowd
// sample on the game scene, 390 x 844 CSS pixels at the given device scale, counted over whole
// seconds after a warm-up. Usage: node fps.mjs WEB_DIR [DEVICE_SCALE] [SECONDS]
// FPS_DRAW_SCALE=full (or a number) fixes the page's drawing scale (?scale=): "full" draws at the
// device scale as the page did before it capped it; without it the page's own choice counts.
// Prints each second's count, then one line: fps DPR=3 mean=.. low=.. (the slowest tenth) ..
import { launch, openPage, phone, serve, waitFor } from './browser.mjs';

const [webDir, scaleText = '3', secondsText = '20'] = process.argv.slice(2);
const deviceScaleFactor = Number(scaleText);
const seconds = Number(secondsText);
if (!(deviceScaleFactor > 0) || !(seconds >= 3)) {
    console.error('usage: node fps.mjs WEB_DIR [DEVICE_SCALE > 0] [SECONDS >= 3]');
    process.exit(2);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const server = await serve(webDir);
const browser = await launch();
let code = 0;
try {
    const device = { ...phone, viewport: { ...phone.viewport, deviceScaleFactor } };
    const { page, problems } = await openPage(browser, device);
    const drawScale = process.env.FPS_DRAW_SCALE ? `&scale=${encodeURIComponent(process.env.FPS_DRAW_SCALE)}` : '';
    await page.goto(`${server.url}?scene=game&sample=crowd&seed=7${drawScale}`, { waitUntil: 'load' });
    await waitFor(page, 'the first frame', () => Module.firstFrameMs, 60);
    await sleep(3000); // the crowd gathers; the page settles its drawing scale
    const counts = [];
    let last = await page.evaluate(() => ({ turns: Module.turns, at: performance.now() }));
    for (let i = 0; i < seconds; ++i) {
        await sleep(1000);
        const now = await page.evaluate(() => ({ turns: Module.turns, at: performance.now() }));
        counts.push(((now.turns - last.turns) * 1000) / (now.at - last.at));
        last = now;
    }
    if (process.env.FPS_SHOT) await page.screenshot({ path: process.env.FPS_SHOT });
    const canvas = await page.evaluate(() => {
        const c = document.getElementById('canvas');
        return `${c.width}x${c.height}`;
    });
    const sorted = [...counts].sort((a, b) => a - b);
    const mean = counts.reduce((a, b) => a + b, 0) / counts.length;
    const low = sorted.slice(0, Math.max(1, Math.round(counts.length / 10)));
    console.log('per second: ' + counts.map((c) => c.toFixed(0)).join(' '));
    console.log(
        `fps DPR=${deviceScaleFactor}${drawScale ? ' draw-scale=' + process.env.FPS_DRAW_SCALE : ''} mean=${mean.toFixed(1)} low=${(low.reduce((a, b) => a + b, 0) / low.length).toFixed(1)} ` +
            `median=${sorted[Math.floor(sorted.length / 2)].toFixed(1)} canvas=${canvas} seconds=${seconds}`
    );
    if (problems.length) {
        console.error(problems.join('\n'));
        code = 1;
    }
} finally {
    await browser.close();
    await server.close();
}
process.exit(code);
