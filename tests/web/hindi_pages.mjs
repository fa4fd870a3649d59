// The page for a player whose browser reads Hindi first, on a phone 360 CSS pixels wide
// (three pixels to one): the first start picks Hindi, the Devanagari typefaces (their file
// group) are fetched when the first Hindi label is drawn, and the menu, the looks and the
// studio read in Hindi.
// Usage: node tests/web/hindi_pages.mjs FOLDER
import { openGame, play, startBrowser, startServer } from './harness.mjs';

const folder = process.argv[2] || 'build/hindi-page';
const server = await startServer();
const browser = await startBrowser();
const fetched = [];
try {
  const context = await browser.createBrowserContext();
  const shown = await openGame(context, server.url, {
    before: () => {
      Object.defineProperty(navigator, 'languages', { get: () => ['hi-IN', 'en-GB'] });
      Object.defineProperty(navigator, 'language', { get: () => 'hi-IN' });
    },
  });
  shown.on('request', (r) => fetched.push(r.url()));
  await shown.emulate({ viewport: { width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
    userAgent: await browser.userAgent() });
  await shown.reload({ waitUntil: 'load' });
  await shown.waitForFunction(() => window.dressupFirstFrame !== undefined, { timeout: 60000 });
  const shots = [
    ['main_menu', ['wait 1']],
    ['settings', ['tap ShowSettings', 'frames 2']],
    ['reading', ['tap ShowReading', 'frames 2']],
    ['look_selection', ['tap HideReading', 'tap HideSettings', 'tap Play(LookSelection)', 'wait 8']],
    ['studio', ['tap itemInfo0', 'wait 17', 'tap LetsStartBtn', 'wait 2.5']],
  ];
  for (const [name, lines] of shots) {
    await play(shown, lines);
    await shown.evaluate(() => new Promise((r) => setTimeout(r, 300)));
    await shown.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    await shown.screenshot({ path: `${folder}/${name}.png`, type: 'png' });
  }
  console.log('typefaces fetched: ' + fetched.filter((u) => u.includes('files-devanagari') || u.includes('files-fonts')).join(' '));
  console.log('page said: ' + shown.consoleLines.filter((l) => /typeface|error/i.test(l)).join(' | '));
} finally {
  await browser.close();
  server.close();
}
