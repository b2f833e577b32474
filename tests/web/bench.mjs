// Runs one of the benchmark programs on the benchmark page in headless Chromium and prints what it
// prints, to set beside the same program run natively. Usage: node bench.mjs WEB_DIR PROGRAM [FILTER]
import { launch, openPage, serve, waitFor } from './browser.mjs';

const [webDir, program = 'bench_monsters', filter = ''] = process.argv.slice(2);
const server = await serve(webDir);
const browser = await launch();
let code = 0;
try {
    const { page, problems } = await openPage(browser);
    page.on('console', (message) => {
        if (message.type() === 'log') console.log(message.text());
    });
    const query = new URLSearchParams({ program, ...(filter ? { filter } : {}) });
    await page.goto(`${server.url}bench.html?${query}`, { waitUntil: 'load' });
    await waitFor(page, program, () => Module.finished, 600);
    if (problems.length) {
        console.error(problems.join('\n'));
        code = 1;
    }
} finally {
    await browser.close();
    await server.close();
}
process.exit(code);
