// The README's pictures of the page, taken in headless Chromium: a phone held upright (390 x 844
// at device scale 3) on the title in English, in a crowded fight and on the options, and held
// sideways in a fight. Usage: node shots.mjs WEB_DIR OUT_DIR
import path from 'node:path';
import { launch, phone, serve, waitFor } from './browser.mjs';

const [webDir, outDir] = process.argv.slice(2);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const server = await serve(webDir);
const browser = await launch();
async function open(device, query) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.emulate(device);
    await page.goto(server.url + query, { waitUntil: 'load' });
    await waitFor(page, 'the first frame', () => Module.firstFrameMs, 30);
    return { page, context };
}
async function tapUi(page, name) {
    const at = await waitFor(page, name, (name) => Module.ccall('breathroad_ui_centre', 'string', ['string'], [name]), 10, name);
    const [x, y] = at.split(',').map(Number);
    const { width, height } = page.viewport();
    const scale = Math.min(width / 1080, height / 1920);
    await page.touchscreen.tap((width - 1080 * scale) / 2 + x * scale, (height - 1920 * scale) / 2 + y * scale);
}
const sideways = { ...phone, viewport: { ...phone.viewport, width: 844, height: 390, isLandscape: true } };
try {
    let { page, context } = await open(phone, '');
    await sleep(1500);
    await page.screenshot({ path: path.join(outDir, 'web-title.jpg'), type: 'jpeg', quality: 80 });
    await tapUi(page, 'optionsButton');
    await sleep(1500);
    await page.screenshot({ path: path.join(outDir, 'web-options.jpg'), type: 'jpeg', quality: 80 });
    await context.close();
    ({ page, context } = await open(phone, '?scene=game&sample=crowd&seed=7'));
    await sleep(3000);
    await page.screenshot({ path: path.join(outDir, 'web-phone.jpg'), type: 'jpeg', quality: 80 });
    await context.close();
    ({ page, context } = await open(sideways, '?scene=game&sample=crowd&seed=7'));
    await sleep(3000);
    await page.screenshot({ path: path.join(outDir, 'web-sideways.jpg'), type: 'jpeg', quality: 80 });
    await context.close();
} finally {
    await browser.close();
    await server.close();
}
