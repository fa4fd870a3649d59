// The game's page in a real browser (Debian's chromium, headless), served on 127.0.0.1.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  drawnAt, dump, openGame, pictureDifference, play, root, startBrowser, startServer, waitForFiles, waitForFirstFrame,
  waitForState, waitForStorage,
} from './harness.mjs';

// The save file is read when the look selection opens.
const toSelection = ['wait 1', 'tap Play(LookSelection)', 'wait 8'];
// From the main menu into the casual look's studio, then a coin item bought: the hair
// strip's third item costs 300 of the 2,000 coins a new player has.
const intoCasualStudio = [...toSelection, 'tap itemInfo0', 'wait 17',
  'tap LetsStartBtn', 'wait 2.5', 'tap CatagoryImage1', 'wait 0.6'];
const boughtItem = 'hairScrolleer/Item2';

const sceneOf = (d) => d.scene.name;
const objectAt = (d, suffix) => d.objects.find((o) => o.path.endsWith(suffix));
const warnings = (d) => d.log.filter((l) => l.level === 'warning').map((l) => l.text);

let server, browser;
before(async () => {
  server = await startServer();
  browser = await startBrowser();
});
after(async () => {
  await browser?.close();
  server?.close();
});

describe('the page on a phone', () => {
  test('the main menu draws as the desktop draws it', async () => {
    const context = await browser.createBrowserContext();
    const page = await openGame(context, server.url);
    assert.equal(sceneOf(await dump(page)), 'MainMenu');
    await play(page, 'wait 1');
    const shown = await page.screenshot({ type: 'png' });
    const work = mkdtempSync(path.join(tmpdir(), 'dressup-desktop-'));
    try {
      writeFileSync(path.join(work, 'menu.txt'), `wait 1\nscreenshot ${work}/menu.png\n`);
      const desktop = spawnSync(path.join(root, 'build/release/dressup'),
        ['--headless', '--seed', '1', '--data-dir', path.join(work, 'data'), '--script', path.join(work, 'menu.txt')],
        { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, encoding: 'utf8' });
      assert.equal(desktop.status, 0, desktop.stderr);
      const difference = await pictureDifference(page, shown, readFileSync(path.join(work, 'menu.png')));
      assert.ok(difference < 6, `the page's main menu differs from the desktop's by ${difference.toFixed(2)} of 255`);
    } finally {
      rmSync(work, { recursive: true, force: true });
    }
    await context.close();
  });

  test('a touch on Play where it is drawn opens the look selection, and the sound starts with it', async () => {
    const context = await browser.createBrowserContext();
    const page = await openGame(context, server.url);
    const sound = () => page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    // The sound device opens once the first frame is shown. A phone's browser holds the sound
    // of a page nobody has touched yet; headless chromium counts the DevTools' opening of the
    // page as a touch, so the hold is put in place here.
    await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext, { timeout: 10000 });
    await page.evaluate(() => Module.SDL2.audioContext.suspend());
    assert.equal(await sound(), 'suspended');
    const at = await drawnAt(page, 'Play(LookSelection)');
    await page.touchscreen.tap(at.x, at.y);
    await waitForState(page, (d) => sceneOf(d) === 'LookSelection', 'the look selection');
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', { timeout: 10000 });
    await context.close();
  });

  test('the Escape key is the back control, and the mouse presses as a finger does', async () => {
    const context = await browser.createBrowserContext();
    // The framework's scenes come with the start, before the menus' adverts are ready.
    const page = await openGame(context, server.url + '?scene=MyLevelSelection', { everyFile: false });
    assert.equal(sceneOf(await dump(page)), 'MyLevelSelection');
    await page.keyboard.press('Escape');
    await waitForState(page, (d) => sceneOf(d) === 'MyPlayerSelection', 'the way back to the player selection');
    await play(page, 'wait 1');
    const at = await drawnAt(page, 'BackBtn');
    await page.mouse.click(at.x, at.y);
    await waitForState(page, (d) => sceneOf(d) !== 'MyPlayerSelection', 'the way back from the player selection');
    await context.close();
  });

  test('the focus keys go round the screen as on the desktop: Tab and the arrows move the ring, Enter presses', async () => {
    const context = await browser.createBrowserContext();
    const page = await openGame(context, server.url);
    const ring = () => page.evaluate(() => Module.ccall('dressup_focus_ring', 'string', [], []));
    const centreOf = (p) => page.evaluate((o) => Module.ccall('dressup_centre_of', 'string', ['string'], [o]), p);
    // A key waits for the game's next frame; a step of the game takes it now.
    const key = async (name) => { await page.keyboard.press(name); await play(page, 'wait 0.05'); };
    await play(page, 'wait 1');
    assert.equal(await ring(), '', 'no ring before a key');
    await key('Tab');
    const first = await ring();
    assert.notEqual(first, '', 'Tab shows the ring');
    await key('Tab');
    assert.notEqual(await ring(), first, 'Tab moves it on');
    await page.keyboard.down('Shift');
    await key('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await ring(), first, 'Shift+Tab moves it back');
    await key('ArrowDown');
    assert.notEqual(await ring(), first, 'an arrow moves it');
    // Forwards until the ring is on Play, then Enter presses it.
    const playAt = await centreOf('Play(LookSelection)');
    const seen = new Set();
    while ((await ring()) !== playAt) {
      const at = await ring();
      assert.ok(!seen.has(at), `Tab went round the screen without reaching Play (${[...seen].join(', ')})`);
      seen.add(at);
      await key('Tab');
    }
    await key('Enter');
    await waitForState(page, (d) => sceneOf(d) === 'LookSelection', 'Enter on Play');
    assert.equal(await page.evaluate(() => document.getElementById('savefile').hidden), true,
      'the page\'s save controls are over the main menu only');
    await context.close();
  });

  test('a game controller in the browser does what it does on the desktop: the D-pad moves the ring, A presses, B is back', async () => {
    const context = await browser.createBrowserContext();
    // A controller as the browser's gamepad interface shows one with the standard layout
    // (buttons: 0 A, 1 B, 12-15 up, down, left, right).
    const withPad = () => {
      const released = () => ({ pressed: false, touched: false, value: 0 });
      window.pad = { id: 'Test pad', index: 0, mapping: 'standard', connected: true, timestamp: 1,
                     axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, released) };
      navigator.getGamepads = () => [window.pad];
      window.padButton = (b, down) => {
        window.pad.buttons[b] = down ? { pressed: true, touched: true, value: 1 } : released();
        window.pad.timestamp++;
      };
      window.addEventListener('load', () => {
        const connected = new Event('gamepadconnected');
        Object.defineProperty(connected, 'gamepad', { value: window.pad });
        window.dispatchEvent(connected);
      });
    };
    const padPress = async (page, b) => {
      for (const down of [true, false]) {
        await page.evaluate((n, d) => window.padButton(n, d), b, down);
        await play(page, 'wait 0.05');
      }
    };
    const ring = (page) => page.evaluate(() => Module.ccall('dressup_focus_ring', 'string', [], []));

    const menu = await openGame(context, server.url, { before: withPad });
    await play(menu, 'wait 1');
    assert.equal(await ring(menu), '');
    await padPress(menu, 13);
    const first = await ring(menu);
    assert.notEqual(first, '', 'the D-pad shows the ring');
    await padPress(menu, 13);
    assert.notEqual(await ring(menu), first, 'and moves it');
    const playAt = await menu.evaluate(() => Module.ccall('dressup_centre_of', 'string', ['string'], ['Play(LookSelection)']));
    for (let i = 0; i < 30 && (await ring(menu)) !== playAt; ++i) {
      await menu.keyboard.press('Tab');
      await play(menu, 'wait 0.05');
    }
    assert.equal(await ring(menu), playAt);
    await padPress(menu, 0);
    await waitForState(menu, (d) => sceneOf(d) === 'LookSelection', 'A on Play');
    // One tab of the game at a time: the first lets go of the game before the second opens.
    await menu.close();

    const level = await openGame(context, server.url + '?scene=MyLevelSelection', { before: withPad });
    await play(level, 'wait 1');
    await padPress(level, 1);
    await waitForState(level, (d) => sceneOf(d) === 'MyPlayerSelection', 'B as the back control');
    await context.close();
  });

  test('a bought item and the coins it cost are still there after a reload', async () => {
    const context = await browser.createBrowserContext();
    const page = await openGame(context, server.url);
    await play(page, [...intoCasualStudio, `tap ${boughtItem}`, 'wait 0.6']);
    const bought = await dump(page);
    assert.equal(bought.SaveData.Coins, 1700);
    assert.equal(objectAt(bought, `${boughtItem}/coinSlot`).active, false);
    await waitForStorage(page);
    await page.reload({ waitUntil: 'load' });
    await waitForFirstFrame(page);
    await waitForFiles(page);
    await play(page, intoCasualStudio);
    const reloaded = await dump(page);
    assert.equal(sceneOf(reloaded), 'CasualLook');
    assert.deepEqual(reloaded.SaveData, bought.SaveData);
    assert.equal(objectAt(reloaded, `${boughtItem}/coinSlot`).active, false, 'the item is still unlocked');
    await context.close();
  });

  test('a second tab of the page says that the game is open in another tab, and starts nothing', async () => {
    const context = await browser.createBrowserContext();
    await openGame(context, server.url);
    const second = await context.newPage();
    await second.goto(server.url, { waitUntil: 'load' });
    await second.waitForFunction(() => !document.getElementById('message').hidden, { timeout: 60000 });
    assert.match(await second.$eval('#message', (m) => m.textContent), /already open in another tab/);
    // The game's program never ran in it, so it read and wrote nothing.
    assert.equal(await second.evaluate(() => document.querySelector('script[src="dressup.js"]') === null), true);
    await context.close();
  });

  test('after the first visit the game starts with no network', async () => {
    const context = await browser.createBrowserContext();
    const page = await openGame(context, server.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await waitForFirstFrame(page);
    await waitForFiles(page);
    assert.equal(sceneOf(await dump(page)), 'MainMenu');
    await context.close();
  });

  test('Hindi\'s typefaces come only when a Hindi label is drawn, and are kept: Hindi reads the same with no network', async () => {
    const context = await browser.createBrowserContext();
    const english = await openGame(context, server.url);
    await english.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    assert.equal(await english.evaluate(() => window.dressupFiles.installed('devanagari')), false, 'an English page fetches no Devanagari');
    await english.close();

    const readsHindi = () => {
      Object.defineProperty(navigator, 'languages', { get: () => ['hi-IN', 'en-GB'] });
      Object.defineProperty(navigator, 'language', { get: () => 'hi-IN' });
    };
    const page = await openGame(context, server.url + '?scene=LookSelection', { before: readsHindi });
    await page.waitForFunction(() => window.dressupFiles.installed('devanagari'), { timeout: 60000 });
    await play(page, 'wait 1');
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const online = await page.screenshot({ type: 'png' });

    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await waitForFirstFrame(page);
    await page.waitForFunction(() => window.dressupFiles.installed('devanagari'), { timeout: 60000 });
    await play(page, 'wait 1');
    await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
    const offline = await page.screenshot({ type: 'png' });
    const difference = await pictureDifference(page, online, offline);
    assert.ok(difference < 2, `the Hindi labels are drawn offline as online (they differ by ${difference.toFixed(2)} of 255)`);
    assert.deepEqual(page.consoleLines.filter((l) => /did not come|typeface/i.test(l)), []);
    await context.close();
  });

  test('an outbound address opens in a new tab', async () => {
    const context = await browser.createBrowserContext();
    const page = await openGame(context, server.url, {
      before: () => {
        window.openedAddresses = [];
        window.open = (url, target) => { window.openedAddresses.push([url, target]); return null; };
      },
    });
    await play(page, ['wait 1', 'tap RateUs', 'wait 0.5']);
    const opened = await page.evaluate(() => window.openedAddresses);
    const d = await dump(page);
    assert.deepEqual(opened, d.opened.map((url) => [url, '_blank']));
    assert.ok(opened.length === 1 && /^https?:\/\//.test(opened[0][0]), JSON.stringify(opened));
    await context.close();
  });
});

describe('the save as a file of the player\'s own', () => {
  // Opens the page's save controls and picks `file` for import, answering the question with `accept`.
  async function importFile(page, file, accept) {
    if (await page.$eval('#saveactions', (a) => a.hidden)) await page.click('#savetoggle');
    page.once('dialog', (d) => (accept ? d.accept() : d.dismiss()));
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#importsave')]);
    const before = await page.$eval('#savestatus', (s) => s.textContent);
    await chooser.accept([file]);
    await page.waitForFunction((b) => { const s = document.getElementById('savestatus'); return !s.hidden && s.textContent !== b; },
      { timeout: 10000 }, before);
    return page.$eval('#savestatus', (s) => s.textContent);
  }

  test('exported from one browser and imported in another after asking, the progress comes with it; a damaged file or a No changes nothing', async () => {
    const work = mkdtempSync(path.join(tmpdir(), 'dressup-savefile-'));
    try {
      const from = await browser.createBrowserContext();
      const source = await openGame(from, server.url, {
        before: () => {
          window.downloads = [];
          const click = HTMLAnchorElement.prototype.click;
          HTMLAnchorElement.prototype.click = function () {
            if (this.download) window.downloads.push({ name: this.download, href: this.href });
            else click.call(this);
          };
        },
      });
      await play(source, [...intoCasualStudio, `tap ${boughtItem}`, 'wait 0.6']);
      const bought = (await dump(source)).SaveData;
      assert.equal(bought.Coins, 1700);
      // Back to the main menu, where the controls are, with the progress in storage.
      await waitForStorage(source);
      await source.reload({ waitUntil: 'load' });
      await waitForFirstFrame(source);
      await waitForFiles(source);
      await source.click('#savetoggle');
      await source.click('#exportsave');
      const exported = await source.evaluate(async () => {
        const d = window.downloads[0];
        return { name: d.name, text: await (await fetch(d.href)).text(),
                 kept: FS.readFile(Module.ccall('dressup_save_path', 'string', [], []), { encoding: 'utf8' }) };
      });
      assert.equal(exported.name, 'SavedGame.json');
      assert.equal(exported.text, exported.kept, 'the download is the save file as it is kept');
      await from.close();

      const savePath = path.join(work, 'SavedGame.json');
      writeFileSync(savePath, exported.text);
      const to = await browser.createBrowserContext();
      const page = await openGame(to, server.url);
      // The controls are on the main menu, with a new player's progress kept.
      await play(page, 'wait 1');
      const kept = () => page.evaluate(() => FS.readFile(Module.ccall('dressup_save_path', 'string', [], []), { encoding: 'utf8' }));
      const fresh = { file: await kept(), record: (await dump(page)).SaveData };
      assert.equal(fresh.record.Coins, 2000);

      assert.match(await importFile(page, savePath, false), /Nothing was imported/);
      assert.deepEqual({ file: await kept(), record: (await dump(page)).SaveData }, fresh, 'a No leaves the progress');

      const damaged = path.join(work, 'damaged.json');
      writeFileSync(damaged, exported.text.slice(0, exported.text.length / 2));
      assert.match(await importFile(page, damaged, true), /Not imported: .*not a Dressup Studio save/);
      const refused = await dump(page);
      assert.deepEqual({ file: await kept(), record: refused.SaveData }, fresh, 'a file that does not parse leaves the progress');
      assert.ok(warnings(refused).some((w) => w.includes('damaged')), warnings(refused).join('\n'));

      assert.match(await importFile(page, savePath, true), /was put back/);
      assert.deepEqual((await dump(page)).SaveData, bought);
      await waitForStorage(page);
      await page.reload({ waitUntil: 'load' });
      await waitForFirstFrame(page);
      await waitForFiles(page);
      await play(page, intoCasualStudio);
      const reloaded = await dump(page);
      assert.deepEqual(reloaded.SaveData, bought, 'the imported progress is in the browser\'s storage');
      assert.equal(objectAt(reloaded, `${boughtItem}/coinSlot`).active, false, 'the item bought elsewhere is unlocked');
      await to.close();
    } finally {
      rmSync(work, { recursive: true, force: true });
    }
  });
});

describe('the page when storage fails', () => {
  test('storage that is full: a warning on the page and in the log, play goes on, the old progress stays', async () => {
    const context = await browser.createBrowserContext();
    const first = await openGame(context, server.url);
    await play(first, toSelection);
    await waitForStorage(first);
    const kept = (await dump(first)).SaveData;
    assert.equal(kept.Coins, 2000);
    await first.close();
    const page = await openGame(context, server.url, {
      before: () => {
        IDBObjectStore.prototype.put = function () { throw new DOMException('no room left', 'QuotaExceededError'); };
      },
    });
    await play(page, [...intoCasualStudio, `tap ${boughtItem}`, 'wait 0.6']);
    await waitForStorage(page);
    const d = await dump(page);
    assert.equal(d.SaveData.Coins, 1700, 'play goes on with the progress in memory');
    assert.ok(warnings(d).some((w) => w.includes('the storage is full')), warnings(d).join('\n'));
    const shown = await page.$eval('#warning', (w) => (w.hidden ? '' : w.textContent));
    assert.match(shown, /storage is full/);
    await page.close();  // one tab of the game at a time
    const fresh = await openGame(context, server.url);
    await play(fresh, toSelection);
    assert.deepEqual((await dump(fresh)).SaveData, kept, 'the storage still holds the progress from before');
    await context.close();
  });

  test('a browser that refuses storage: a clear message, and the game plays', async () => {
    const context = await browser.createBrowserContext();
    const page = await openGame(context, server.url, {
      before: () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); },
    });
    const shown = await page.$eval('#warning', (w) => (w.hidden ? '' : w.textContent));
    assert.match(shown, /IndexedDB/);
    const d = await dump(page);
    assert.equal(sceneOf(d), 'MainMenu');
    assert.ok(warnings(d).some((w) => w.includes('offers no IndexedDB')), warnings(d).join('\n'));
    await play(page, toSelection);
    assert.equal(sceneOf(await dump(page)), 'LookSelection');
    await context.close();
  });

  test('a browser without WebAssembly, or without the parts of it the game needs, gets a clear message', async () => {
    const context = await browser.createBrowserContext();
    for (const take of [() => { delete window.WebAssembly; }, () => { WebAssembly.validate = () => false; }]) {
      const page = await context.newPage();
      await page.evaluateOnNewDocument(take);
      await page.goto(server.url, { waitUntil: 'load' });
      const shown = await page.$eval('#message', (m) => (m.hidden ? '' : m.textContent));
      assert.match(shown, /cannot run WebAssembly/);
      await page.close();
    }
    await context.close();
  });
});
