// What the browser checks share: the static file server on the loopback address, Debian's Chromium
// started headless through puppeteer-core, and a page laid out like a phone held upright.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { createRequire } from 'node:module';

const require = createRequire(import.meta.url);
const puppeteer = require(process.env.PUPPETEER_CORE ? path.resolve(process.env.PUPPETEER_CORE) : 'puppeteer-core');

// Serves `dir` on 127.0.0.1 at a free port with the same static file server as `scripts/web
// --serve` (http-server, sending the precompressed copies); `close` stops it, and with it the
// network of the page.
export async function serve(dir) {
    const port = await new Promise((resolve, reject) => {
        const probe = net.createServer();
        probe.on('error', reject);
        probe.listen(0, '127.0.0.1', () => {
            const { port } = probe.address();
            probe.close(() => resolve(port));
        });
    });
    const bin = process.env.HTTP_SERVER || require.resolve('http-server/bin/http-server');
    const server = spawn(process.execPath, ['--no-deprecation', bin, path.resolve(dir), '-a', '127.0.0.1', '-p', String(port), '-b', '-g', '-c3600', '-s'], {
        stdio: ['ignore', 'ignore', 'inherit'],
    });
    const url = `http://127.0.0.1:${port}/`;
    for (let tries = 0; ; ++tries) {
        try {
            const response = await fetch(url + 'manifest.webmanifest');
            if (response.ok) break;
        } catch {}
        if (tries > 100 || server.exitCode !== null) throw new Error('the file server did not start');
        await new Promise((resolve) => setTimeout(resolve, 100));
    }
    return {
        url,
        close: () =>
            new Promise((resolve) => {
                if (server.exitCode !== null) return resolve();
                server.once('exit', resolve);
                server.kill();
            }),
    };
}

function findChromium() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    for (const dir of (process.env.PATH || '').split(path.delimiter))
        for (const name of ['chromium', 'chromium-browser', 'google-chrome'])
            if (dir && fs.existsSync(path.join(dir, name))) return path.join(dir, name);
    throw new Error('no Chromium found on PATH (set CHROMIUM to its path)');
}

export async function launch() {
    const args = [
        '--disable-quic',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        // WebGL without a GPU: the software rasteriser Chromium ships.
        '--use-angle=swiftshader',
        '--enable-unsafe-swiftshader',
        // A background tab must not be throttled while the checks wait on it.
        '--disable-background-timer-throttling',
        '--disable-renderer-backgrounding',
        '--autoplay-policy=user-gesture-required',
    ];
    // Chromium refuses to start as root inside its sandbox; a user's run keeps the sandbox.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    return puppeteer.launch({ executablePath: findChromium(), headless: true, args, userDataDir: undefined });
}

// A phone held upright: 390 x 844 CSS pixels at three device pixels each, driven by touch.
export const phone = {
    viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    userAgent:
        'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/156.0 Mobile Safari/537.36',
};

// Opens a page that records every console error, uncaught exception and failed request.
export async function openPage(browser, device) {
    const page = await browser.newPage();
    if (device) await page.emulate(device);
    const problems = [];
    page.on('console', (message) => {
        if (message.type() === 'error') problems.push(`console error: ${message.text()}`);
    });
    page.on('pageerror', (error) => problems.push(`uncaught: ${error.message}`));
    page.on('requestfailed', (request) => problems.push(`request failed: ${request.url()}`));
    page.on('response', (response) => {
        if (response.status() >= 400) problems.push(`HTTP ${response.status()}: ${response.url()}`);
    });
    return { page, problems };
}

// Waits until `test` (run in the page) returns something truthy; that value, or an error naming
// `what` after `seconds`.
export async function waitFor(page, what, test, seconds, ...args) {
    try {
        const handle = await page.waitForFunction(test, { timeout: seconds * 1000, polling: 100 }, ...args);
        return await handle.jsonValue();
    } catch (error) {
        throw new Error(`${what}: not within ${seconds} s (${error.message.split('\n')[0]})`);
    }
}
