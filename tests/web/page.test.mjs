// The game's page in a real browser (Debian's chromium, headless), served on 127.0.0.1.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  drawnAt, dump, openGame, pictureDifference, play, root, startBrowser, startServer, waitForFirstFrame,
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
    const page = await openGame(context, server.url + '?scene=MyLevelSelection');
    assert.equal(sceneOf(await dump(page)), 'MyLevelSelection');
    await page.keyboard.press('Escape');
    await waitForState(page, (d) => sceneOf(d) === 'MyPlayerSelection', 'the way back to the player selection');
    await play(page, 'wait 1');
    const at = await drawnAt(page, 'BackBtn');
    await page.mouse.click(at.x, at.y);
    await waitForState(page, (d) => sceneOf(d) !== 'MyPlayerSelection', 'the way back from the player selection');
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
    await play(page, intoCasualStudio);
    const reloaded = await dump(page);
    assert.equal(sceneOf(reloaded), 'CasualLook');
    assert.deepEqual(reloaded.SaveData, bought.SaveData);
    assert.equal(objectAt(reloaded, `${boughtItem}/coinSlot`).active, false, 'the item is still unlocked');
    await context.close();
  });

  test('after the first visit the game starts with no network', async () => {
    const context = await browser.createBrowserContext();
    const page = await openGame(context, server.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    await page.setOfflineMode(true);
    await page.reload({ waitUntil: 'load' });
    await waitForFirstFrame(page);
    assert.equal(sceneOf(await dump(page)), 'MainMenu');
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
