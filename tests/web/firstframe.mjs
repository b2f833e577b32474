// Time to the game's first frame on a phone-sized page in headless Chromium, on the DevTools
// network profiles for mobile: cold (an empty cache) and warm (the next start, from the service
// worker's copy), with the bytes each file took on the wire before the first frame.
// Usage: node firstframe.mjs WEB_DIR [PROFILE...] (default: "Fast 4G" "Slow 4G")
import path from 'node:path';
import { launch, phone, serve, waitFor } from './browser.mjs';

const [webDir, ...asked] = process.argv.slice(2);
const profiles = asked.length ? asked : ['Fast 4G', 'Slow 4G'];
const server = await serve(webDir);
const browser = await launch();
const { PredefinedNetworkConditions } = await import(
    path.join(process.env.PUPPETEER_CORE ? path.resolve(process.env.PUPPETEER_CORE) : 'puppeteer-core', 'lib/esm/puppeteer/puppeteer-core.js')
);
let code = 0;
try {
    for (const profile of profiles) {
        const conditions = PredefinedNetworkConditions[profile];
        if (!conditions) throw new Error(`no network profile "${profile}" (${Object.keys(PredefinedNetworkConditions).join(', ')})`);
        const context = await browser.createBrowserContext(); // an empty cache and no service worker
        const page = await context.newPage();
        await page.emulate(phone);
        await page.emulateNetworkConditions(conditions);
        const client = await page.createCDPSession();
        await client.send('Network.enable');
        const requests = new Map();
        let firstFrameSeen = false;
        client.on('Network.responseReceived', (e) => {
            requests.set(e.requestId, { url: e.response.url, encoding: Object.entries(e.response.headers).find(([k]) => k.toLowerCase() === 'content-encoding')?.[1] || '-', wire: 0, raw: 0 });
        });
        client.on('Network.dataReceived', (e) => {
            const r = requests.get(e.requestId);
            if (r && !firstFrameSeen) r.raw += e.dataLength;
        });
        client.on('Network.loadingFinished', (e) => {
            const r = requests.get(e.requestId);
            if (r && !firstFrameSeen) r.wire = e.encodedDataLength;
            if (r) r.done = !firstFrameSeen;
        });
        await page.goto(server.url, { waitUntil: 'domcontentloaded' });
        const cold = await waitFor(page, 'the first frame (cold)', () => Module.firstFrameMs, 300);
        firstFrameSeen = true;
        let wire = 0;
        let raw = 0;
        console.log(`${profile}, cold: first frame after ${(cold / 1000).toFixed(2)} s`);
        for (const r of requests.values()) {
            if (!r.done) continue;
            wire += r.wire;
            raw += r.raw;
            console.log(`    ${new URL(r.url).pathname.padEnd(24)} ${String(r.raw).padStart(9)} raw ${String(r.wire).padStart(9)} on the wire (${r.encoding})`);
        }
        console.log(`    before the first frame: ${raw} bytes raw, ${wire} on the wire`);
        // The next start: once the service worker keeps the files.
        await waitFor(page, 'the offline copy', () => navigator.serviceWorker.controller || navigator.serviceWorker.ready.then(() => true), 300);
        await waitFor(page, 'the offline copy to be active', async () => (await navigator.serviceWorker.getRegistration())?.active?.state === 'activated', 300);
        await page.reload({ waitUntil: 'domcontentloaded' });
        const warm = await waitFor(page, 'the first frame (warm)', () => Module.firstFrameMs, 300);
        console.log(`${profile}, warm: first frame after ${(warm / 1000).toFixed(2)} s`);
        await context.close();
    }
} catch (error) {
    console.error(error.message);
    code = 1;
} finally {
    await browser.close();
    await server.close();
}
process.exit(code);
