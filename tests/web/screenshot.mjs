// The README's picture of the page in a phone-sized browser (390 x 844 CSS pixels, three
// pixels to one): the casual look's studio, letterboxed in the portrait screen.
// Usage: node tests/web/screenshot.mjs FILE.png
import { openGame, play, startBrowser, startServer } from './harness.mjs';

const file = process.argv[2] || 'docs/screenshot_browser.png';
const server = await startServer();
const browser = await startBrowser();
try {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.close();
  const shown = await openGame(context, server.url, {});
  await shown.emulate({ viewport: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    userAgent: await browser.userAgent() });
  await shown.reload({ waitUntil: 'load' });
  await shown.waitForFunction(() => window.dressupFirstFrame !== undefined, { timeout: 60000 });
  await play(shown, ['wait 1', 'tap Play(LookSelection)', 'wait 8', 'tap itemInfo0', 'wait 17', 'tap LetsStartBtn',
    'wait 2.5', 'tap dressScroller/Item1', 'wait 1']);
  // Two of the browser's own frames draw where the script got to.
  await shown.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  await shown.screenshot({ path: file, type: 'png' });
  console.log('wrote ' + file);
} finally {
  await browser.close();
  server.close();
}
