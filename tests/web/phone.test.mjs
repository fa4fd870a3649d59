// The page on a phone: drawn whole without WebGL, a keyboard for the text fields, photos that
// reach the player, a sideways phone asked to turn, vibration as the player set it, controls
// for a finger.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import {
  drawnAt, dump, openGame, phone, pictureDifference, play, root, startBrowser, startFirefox, startServer,
  waitForState,
} from './harness.mjs';

// A phone of today: 390 x 844 CSS pixels, three device pixels to one.
const tallPhone = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const intoStudio = ['wait 8', 'tap LetsStartBtn', 'wait 3'];
const objectAt = (d, suffix) => d.objects.find((o) => o.path.endsWith(suffix));
// Two of the browser's own frames draw where a script got to.
const drawn = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

let server, desktopMenu, work;
before(async () => {
  server = await startServer();
  // The desktop's headless main menu, which the page's is held to.
  work = mkdtempSync(path.join(tmpdir(), 'dressup-phone-'));
  writeFileSync(path.join(work, 'menu.txt'), `wait 1\nscreenshot ${work}/menu.png\n`);
  const desktop = spawnSync(path.join(root, 'build/release/dressup'),
    ['--headless', '--seed', '1', '--data-dir', path.join(work, 'data'), '--script', path.join(work, 'menu.txt')],
    { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, encoding: 'utf8' });
  assert.equal(desktop.status, 0, desktop.stderr);
  desktopMenu = readFileSync(path.join(work, 'menu.png'));
});
after(() => {
  server?.close();
  rmSync(work, { recursive: true, force: true });
});

// The mean colour of a part of a PNG (fractions of its width and height), decoded by the browser.
async function meanColour(page, png, part) {
  return page.evaluate(async (base64, p) => {
    const image = new Image();
    await new Promise((resolve, reject) => { image.onload = resolve; image.onerror = reject; image.src = 'data:image/png;base64,' + base64; });
    const c = document.createElement('canvas');
    c.width = image.width; c.height = image.height;
    const g = c.getContext('2d');
    g.drawImage(image, 0, 0);
    const d = g.getImageData(Math.floor(p.x * c.width), Math.floor(p.y * c.height), Math.floor(p.w * c.width), Math.floor(p.h * c.height)).data;
    const sum = [0, 0, 0];
    for (let i = 0; i < d.length; i += 4) for (let k = 0; k < 3; k++) sum[k] += d[i + k];
    return sum.map((v) => v / (d.length / 4));
  }, png.toString('base64'), part);
}

describe('without WebGL the game fills the screen and takes a touch where it draws', () => {
  for (const [name, start] of [['chromium without 3D', () => startBrowser({ without3d: true })], ['Firefox ESR', startFirefox]]) {
    test(name, async () => {
      const browser = await start();
      try {
        const context = await browser.createBrowserContext();
        // At the desktop's shape, the whole picture is the desktop's.
        const page = await openGame(context, server.url);
        assert.equal(await page.evaluate(() => document.createElement('canvas').getContext('webgl')), null, 'no WebGL');
        await play(page, 'wait 1');
        await drawn(page);
        const difference = await pictureDifference(page, await page.screenshot({ type: 'png' }), desktopMenu);
        assert.ok(difference < 6, `the page's main menu differs from the desktop's by ${difference.toFixed(2)} of 255`);
        await page.close();

        // On a tall phone at three pixels to one: every device pixel drawn, the bands above and
        // below the canvas in the backdrop's colours, and Play where it shows.
        const tall = await openGame(context, server.url, { viewport: tallPhone });
        const canvas = await tall.evaluate(() => ({ w: document.getElementById('canvas').width, h: document.getElementById('canvas').height }));
        assert.deepEqual(canvas, { w: 390 * 3, h: 844 * 3 });
        await play(tall, 'wait 1');
        await drawn(tall);
        const shot = await tall.screenshot({ type: 'png' });
        for (const part of [{ x: 0, y: 0, w: 1, h: 0.05 }, { x: 0.5, y: 0.5, w: 0.5, h: 0.4 }, { x: 0, y: 0.95, w: 1, h: 0.05 }]) {
          const [r, g, b] = await meanColour(tall, shot, part);
          assert.ok(r + g + b > 150, `the page is dark at ${JSON.stringify(part)}: ${[r, g, b].map(Math.round)}`);
        }
        const at = await drawnAt(tall, 'Play(LookSelection)');
        await tall.touchscreen.tap(at.x, at.y);
        await waitForState(tall, (d) => d.scene.name === 'LookSelection', 'the look selection');
        await context.close();
      } finally {
        await browser.close();
      }
    });
  }
});

// The page has the browser's own renderer draw the first screen's large pictures (files.js);
// a page whose images cannot be decoded leaves them to the program's rasteriser. Both draw
// the menu alike.
describe('the browser draws the first screen\'s large pictures as the program\'s rasteriser does', () => {
  // Notes which pictures the browser drew; `rasteriser` keeps it from decoding any.
  const watch = (rasteriser) => {
    window.drawnByBrowser = [];
    if (rasteriser) HTMLImageElement.prototype.decode = () => Promise.reject(new Error('left to the program'));
    let files;
    Object.defineProperty(window, 'dressupFiles', {
      configurable: true,
      get: () => files,
      set: (given) => {
        const draw = given.drawPicture;
        given.drawPicture = (file, w, h) => {
          const pixels = draw(file, w, h);
          if (pixels) window.drawnByBrowser.push(file);
          return pixels;
        };
        files = given;
      },
    });
  };
  for (const [name, start] of [['chromium', () => startBrowser()], ['Firefox ESR', startFirefox]]) {
    test(name, async () => {
      const browser = await start();
      try {
        const context = await browser.createBrowserContext();
        const shots = [];
        for (const rasteriser of [false, true]) {
          const page = await openGame(context, server.url, { viewport: tallPhone, everyFile: false, before: `(${watch})(${rasteriser})` });
          const drawnBy = await page.evaluate(() => window.drawnByBrowser);
          if (rasteriser) assert.deepEqual(drawnBy, []);
          else for (const file of ['background', 'title']) assert.ok(drawnBy.includes(`/assets/menu/${file}.svg`), `${file}: ${drawnBy}`);
          await play(page, 'wait 0.2');
          await drawn(page);
          // The title over the backdrop, above the pulsing Play.
          shots.push(await page.screenshot({ type: 'png', clip: { x: 0, y: 0, width: tallPhone.width, height: tallPhone.height * 0.4 } }));
          if (rasteriser) {
            const difference = await pictureDifference(page, shots[0], shots[1]);
            assert.ok(difference < 2, `the browser's drawing differs from the rasteriser's by ${difference.toFixed(2)} of 255`);
          }
          await page.close();
        }
      } finally {
        await browser.close();
      }
    });
  }
});

describe('the page on a phone', () => {
  let browser;
  before(async () => { browser = await startBrowser(); });
  after(async () => { await browser?.close(); });

  // What a frame drawn in parts over what the canvas kept shows, against the same frame drawn
  // whole, pixel for pixel: after frames stepped and drawn in one turn of the page across a
  // category's slide (stopped halfway and at its end), after the browser's own frames of a slide
  // (the canvas keeps its pixels from one to the next), and after the page was resized.
  const keptCases = [
    { name: 'a slide drawn in parts, step by step', slide: 'steps' },
    { name: 'a slide over the browser\'s own frames', slide: 'frames' },
    { name: 'a resized page', slide: 'frames', resize: { ...tallPhone, height: 700 } },
  ];
  for (const c of keptCases) {
    test(`a frame drawn in parts over the kept canvas shows, pixel for pixel, what a whole frame shows: ${c.name}`, async () => {
      const context = await browser.createBrowserContext();
      const page = await openGame(context, server.url + '?scene=CasualLook', { viewport: tallPhone });
      await play(page, [...intoStudio, 'tap dressScroller/Item1', 'wait 0.6']);
      const browserFrames = (count) => page.evaluate((n) => new Promise((done) => {
        let left = n;
        const next = () => (--left ? requestAnimationFrame(next) : done());
        requestAnimationFrame(next);
      }), count);
      // Over the browser's frames, the page draws where the script got to, then a frame drawn
      // whole is where the kept canvas starts from.
      if (c.slide === 'frames') {
        await browserFrames(30);
        await page.evaluate(() => Module.ccall('dressup_draw_and_read', 'number', ['number'], [1]));
      }
      const drawnBefore = await page.evaluate(() => Module._dressup_frames_drawn());
      // The model moves to the category's view for about half a second.
      await play(page, 'tap CatagoryImage8');
      const shares = [];
      const compare = () => page.evaluate(() => {
        const n = Module.canvas.width * Module.canvas.height;
        // The heap is looked at after the call, which may grow it.
        const read = (whole) => {
          const at = Module.ccall('dressup_draw_and_read', 'number', ['number'], [whole]);
          return new Uint32Array(Module.HEAPU8.buffer, at, n).slice();
        };
        // In one turn of the page, no step between; the pictures that were resizing settle
        // first, as they do over a few frames.
        for (let i = 0; i < 15; i++) read(0);
        const kept = read(0);
        const straight = read(1);
        let differing = 0;
        for (let i = 0; i < n; i++) differing += kept[i] !== straight[i];
        return { differing, colours: new Set(straight).size };
      });
      const results = [];
      if (c.slide === 'steps') {
        for (const frames of [12, 40]) {
          shares.push(...await page.evaluate((k) => JSON.parse(
            Module.ccall('dressup_time_frames', 'string', ['number', 'number'], [k, 0])).map((f) => f.share), frames));
          results.push(await compare());
        }
        assert.ok(shares.some((s) => s > 0 && s < 0.6), `frames of the slide drawn in parts: shares ${shares.map((s) => s.toFixed(2))}`);
      } else {
        if (c.resize) await page.setViewport(c.resize);
        // A second of the browser's frames: the slide ends, and the page draws what it changed.
        await browserFrames(60);
        const drawn = await page.evaluate(() => Module._dressup_frames_drawn());
        assert.ok(drawn - drawnBefore >= 10, `the page drew ${drawn - drawnBefore} frames of the slide`);
        if (c.resize) {
          const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
          assert.deepEqual(size, [1170, 2100], 'the canvas follows the page');
        }
        results.push(await compare());
      }
      for (const result of results) {
        assert.ok(result.colours > 1000, `the frame holds ${result.colours} colours: not the studio`);
        assert.equal(result.differing, 0, 'pixels that differ between the two ways of drawing');
      }
      await context.close();
    });
  }

  test('a tap on a text field brings up a real text box over it; typing, composed text too, reaches the field; Enter ends it', async () => {
    const context = await browser.createBrowserContext();
    const page = await openGame(context, server.url + '?scene=CasualLook', { viewport: tallPhone });
    await play(page, [...intoStudio, 'tap OpenWardrobe', 'wait 1']);
    await drawn(page);
    const at = await drawnAt(page, 'outfitSlots0.nameField');
    await page.touchscreen.tap(at.x, at.y);
    await page.waitForFunction(() => document.activeElement?.id === 'textentry', { timeout: 10000 });
    const box = await page.$eval('#textentry', (e) => { const r = e.getBoundingClientRect(); return { x: r.x + r.width / 2, y: r.y + r.height / 2 }; });
    assert.ok(Math.abs(box.x - at.x) < 2 && Math.abs(box.y - at.y) < 2, `the box at ${JSON.stringify(box)}, the field at ${JSON.stringify(at)}`);
    await page.keyboard.type('Party ');
    // What an input method commits for another script arrives as one insertion.
    await page.keyboard.sendCharacter('\u041d\u043e\u0447\u044c');
    await play(page, 'wait 0.1');
    assert.equal(objectAt(await dump(page), 'outfitSlots0.typedName').text, 'Party \u041d\u043e\u0447\u044c', 'the field shows it as it is typed');
    await page.keyboard.press('Backspace');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.getElementById('textentry').hidden && document.activeElement?.id !== 'textentry');
    await play(page, ['wait 0.1', 'tap outfitSlots0.saveBtn', 'wait 0.2']);
    assert.equal(objectAt(await dump(page), 'outfitSlots0.slotName').text, 'Party \u041d\u043e\u0447', 'the outfit takes the typed name');
    await context.close();
  });

  test('a photo is handed over at once: to the share sheet where the browser shares files, downloaded otherwise; the notice says which', async () => {
    const context = await browser.createBrowserContext();
    const shares = () => {
      window.shared = [];
      navigator.canShare = (data) => !!(data && data.files && data.files.length);
      navigator.share = (data) => { window.shared.push(...data.files.map((f) => ({ name: f.name, type: f.type, size: f.size }))); return Promise.resolve(); };
    };
    const downloads = () => {
      Object.defineProperty(navigator, 'share', { value: undefined });
      window.downloads = [];
      const click = HTMLAnchorElement.prototype.click;
      HTMLAnchorElement.prototype.click = function () {
        if (this.download) window.downloads.push({ name: this.download, href: this.href });
        else click.call(this);
      };
    };
    for (const [way, setUp, notice] of [['shared', shares, /^Photo shared\nCasualLook-.*\.png$/], ['downloaded', downloads, /^Photo downloaded\nCasualLook-.*\.png$/]]) {
      const page = await openGame(context, server.url + '?scene=CasualLook', { before: setUp });
      await play(page, [...intoStudio, 'tap TakePhoto', 'wait 0.2']);
      assert.match(objectAt(await dump(page), 'photoNoticeText').text, notice);
      const handed = await page.evaluate(async () => {
        if (window.shared) return window.shared;
        return Promise.all(window.downloads.map(async (d) => {
          const bytes = new Uint8Array(await (await fetch(d.href)).arrayBuffer());
          return { name: d.name, type: 'image/png', size: bytes.length, png: bytes[1] === 0x50 && bytes[2] === 0x4e && bytes[3] === 0x47 };
        }));
      });
      assert.equal(handed.length, 1, way);
      assert.match(handed[0].name, /^CasualLook-.*\.png$/);
      assert.equal(handed[0].type, 'image/png');
      assert.ok(handed[0].size > 10000, `a photo of ${handed[0].size} bytes`);
      if (way === 'downloaded') assert.ok(handed[0].png, 'the download is the PNG');
      // Handed over, the photo leaves the page's storage, in memory and in IndexedDB.
      const left = await page.evaluate(async (name) => {
        const pictures = Module.ccall('dressup_save_path', 'string', [], []).replace(/[^/]*$/, 'Pictures');
        const inMemory = FS.analyzePath(pictures + '/' + name).exists;
        await new Promise((done) => (Module.dressupStorage.pending ? (Module.onStorageCopied = () => done()) : done()));
        const stored = await new Promise((done, failed) => {
          const open = indexedDB.open('/data');
          open.onerror = () => failed(open.error);
          open.onsuccess = () => {
            const keys = open.result.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').getAllKeys();
            keys.onsuccess = () => done(keys.result.filter((k) => String(k).endsWith('/' + name)));
            keys.onerror = () => failed(keys.error);
          };
        });
        return { inMemory, stored };
      }, handed[0].name);
      assert.deepEqual(left, { inMemory: false, stored: [] }, `the ${way} photo is not kept in the page`);
      await page.close();
    }
    await context.close();
  });

  test('a phone held sideways is asked to turn upright; upright, or a tablet sideways, is not', async () => {
    const context = await browser.createBrowserContext();
    const page = await openGame(context, server.url, { viewport: tallPhone });
    const asked = () => page.$eval('#turn', (t) => !t.hidden);
    assert.equal(await asked(), false);
    await page.setViewport({ ...tallPhone, width: 844, height: 390 });
    await page.waitForFunction(() => !document.getElementById('turn').hidden, { timeout: 5000 });
    assert.match(await page.$eval('#turn', (t) => t.textContent), /Turn your phone upright/);
    await page.setViewport({ width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    await page.waitForFunction(() => document.getElementById('turn').hidden, { timeout: 5000 });
    await page.setViewport(tallPhone);
    assert.equal(await asked(), false);
    await context.close();
  });

  test('the phone vibrates at a purchase while the vibration switch is on, and never once it is off', async () => {
    const context = await browser.createBrowserContext();
    const buzzes = () => { window.buzzes = []; navigator.vibrate = (pattern) => { window.buzzes.push(pattern); return true; }; };
    // The hair strip's third item costs 300 coins.
    const buy = ['tap itemInfo0', 'wait 17', 'tap LetsStartBtn', 'wait 2.5', 'tap CatagoryImage1', 'wait 0.6', 'tap hairScrolleer/Item2', 'wait 0.6'];
    const on = await openGame(context, server.url, { before: buzzes });
    await play(on, ['wait 1', 'tap Play(LookSelection)', 'wait 8', ...buy]);
    assert.equal((await dump(on)).SaveData.Coins, 1700);
    const felt = await on.evaluate(() => window.buzzes);
    assert.equal(felt.length, 1, JSON.stringify(felt));
    assert.ok(felt[0] > 0);
    await on.close();

    const off = await browser.createBrowserContext();
    const page = await openGame(off, server.url, { before: buzzes });
    await play(page, ['wait 1', 'tap ShowSettings', 'wait 0.5', 'tap vibrationOn', 'wait 0.2', 'tap HideSettings', 'wait 0.5']);
    assert.equal((await dump(page)).SaveData.isVibration, false);
    await play(page, ['tap Play(LookSelection)', 'wait 8', ...buy]);
    assert.equal((await dump(page)).SaveData.Coins, 1700);
    assert.deepEqual(await page.evaluate(() => window.buzzes), []);
    await off.close();
    await context.close();
  });

  test('the Save file control shows over the bare main menu only, answers to a finger, and covers no control of the game', async () => {
    const context = await browser.createBrowserContext();
    for (const viewport of [phone, tallPhone, { width: 360, height: 640, deviceScaleFactor: 2, isMobile: true, hasTouch: true }]) {
      const page = await openGame(context, server.url, { viewport });
      const shown = () => page.$eval('#savefile', (b) => !b.hidden);
      await play(page, 'wait 1');
      assert.equal(await shown(), true, 'over the main menu');
      const toggle = await page.$eval('#savetoggle', (b) => { const r = b.getBoundingClientRect(); return { x: r.x, y: r.y, w: r.width, h: r.height }; });
      assert.ok(toggle.w >= 44 && toggle.h >= 44, `Save file answers to ${toggle.w} x ${toggle.h} CSS px`);
      // The game's controls where a finger reaches them, in CSS pixels.
      const controls = await page.evaluate(() => JSON.parse(Module.ccall('dressup_hit_areas', 'string', [], [])).map((c) => {
        const s = Math.min(innerWidth / 1080, innerHeight / 1920);
        return { path: c.path, x: innerWidth / 2 + (c.x - c.w / 2) * s, y: innerHeight / 2 - (c.y + c.h / 2) * s, w: c.w * s, h: c.h * s };
      }));
      assert.ok(controls.length > 5);
      for (const c of controls) {
        const apart = c.x >= toggle.x + toggle.w || toggle.x >= c.x + c.w || c.y >= toggle.y + toggle.h || toggle.y >= c.y + c.h;
        assert.ok(apart, `Save file lies over ${c.path} at ${viewport.width} x ${viewport.height}`);
      }
      for (const [lines, what] of [[['tap ShowSettings', 'wait 0.5'], 'Settings'], [['tap ShowBackups', 'wait 0.5'], 'Backups'],
        [['tap HideBackups', 'wait 0.3', 'tap HideSettings', 'wait 0.5'], null], [['tap Play(LookSelection)', 'wait 0.5'], 'the loading screen']]) {
        await play(page, lines);
        await drawn(page);
        assert.equal(await shown(), what === null, what ? `not over ${what}` : 'back over the bare menu');
      }
      await page.close();
    }
    await context.close();
  });
});
