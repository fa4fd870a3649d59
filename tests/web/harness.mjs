// What the page's tests and benchmarks share: the built page served on 127.0.0.1, the
// system's chromium driven through puppeteer-core, and the game's own hooks in the page
// (scripts in the desktop's --script language, the dump, where an object is drawn).
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const site = path.join(root, 'build/web');
// The phone the page is shown on: portrait, a high-density screen, a touch screen.
export const phone = { width: 540, height: 960, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

export function findChromium() {
  if (process.env.DRESSUP_CHROMIUM) return process.env.DRESSUP_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    const found = spawnSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).stdout.trim();
    if (found) return found;
  }
  throw new Error('no chromium on PATH: install it with tools/setup.sh browser, or set DRESSUP_CHROMIUM');
}

// The page's server on a free port (of `folder`, the game's page unless said); close() stops
// it. With `answers`, the server adds a line of JSON to that file for each answer: what the
// page asked for, counted where it is sent (readAnswers).
export async function startServer({ folder = site, answers } = {}) {
  if (!existsSync(path.join(folder, 'index.html'))) throw new Error(`no page in ${folder}: run tools/web.sh --build-only`);
  const log = answers ? ['--log', answers] : [];
  const server = spawn('python3', [path.join(root, 'tools/web/serve.py'), '--port', '0', ...log, folder], {
    env: { ...process.env, DRESSUP_SERVE_QUIET: '1' }, stdio: ['ignore', 'pipe', 'inherit'],
  });
  const url = await new Promise((resolve, reject) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const found = text.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (found) resolve(found[0]);
    });
    server.on('exit', (code) => reject(new Error(`the page's server ended (${code})`)));
  });
  return { url, close: () => server.kill() };
}

// The server's answers so far: [{path, status, bytes}].
export function readAnswers(file) {
  if (!existsSync(file)) return [];
  return readFileSync(file, 'utf8').split('\n').filter(Boolean).map((line) => JSON.parse(line));
}

// A chromium of its own profile. Sound is held until the first touch, as on a phone.
// `without3d`: a chromium with no WebGL, as on phones whose graphics it refuses.
export async function startBrowser({ without3d = false } = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), 'dressup-browser-'));
  const args = [
    '--headless=new', ...(without3d ? ['--disable-3d-apis'] : ['--use-angle=swiftshader', '--enable-unsafe-swiftshader',
      '--ignore-gpu-blocklist']),
    '--autoplay-policy=user-gesture-required', '--disable-background-networking', '--disable-component-update',
    '--disable-sync', '--no-first-run', '--disable-quic', '--disable-features=Translate,MediaRouter',
  ];
  // Chromium refuses to start as root with its sandbox on; users are not root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: findChromium(), headless: true, args, userDataDir: profile, protocolTimeout: 180000,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Debian's Firefox ESR, headless, driven through WebDriver BiDi: it has no WebGL there, so it
// plays the page's path without it.
export async function startFirefox() {
  const found = spawnSync('sh', ['-c', 'command -v firefox-esr'], { encoding: 'utf8' }).stdout.trim();
  if (!found) throw new Error('no firefox-esr on PATH: install it with tools/setup.sh browser');
  const browser = await puppeteer.launch({ browser: 'firefox', executablePath: found, headless: true, protocolTimeout: 180000 });
  browser.isFirefox = true;
  return browser;
}

// A page on the phone (or on `viewport`), opened at `url`, once the game has drawn its first
// frame and (unless `everyFile` is false) the files that come after it are in, so that a
// script can go into any scene at once.
export async function openGame(context, url, { before, viewport = phone, everyFile = true } = {}) {
  const page = await context.newPage();
  if (page.browser().isFirefox) await page.setViewport(viewport);
  else await page.emulate({ viewport, userAgent: await page.browser().userAgent() });
  page.consoleLines = [];
  page.on('console', (m) => page.consoleLines.push(m.text()));
  page.on('pageerror', (e) => page.consoleLines.push('page error: ' + e.message));
  if (before) await page.evaluateOnNewDocument(before);
  await page.goto(url, { waitUntil: 'load' });
  await waitForFirstFrame(page);
  if (everyFile) await waitForFiles(page);
  return page;
}

// Waits until the file groups the page fetches after the first frame are in (all of them but
// those fetched only on request, or those named).
export async function waitForFiles(page, names) {
  await page.waitForFunction((wanted) => {
    const files = window.dressupFiles;
    return (wanted || files.groups.filter((g) => !g.onRequest).map((g) => g.name)).every((name) => files.installed(name));
  }, { timeout: 60000 }, names || null);
}

export async function waitForFirstFrame(page) {
  try {
    await page.waitForFunction(() => window.dressupFirstFrame !== undefined, { timeout: 60000 });
  } catch (e) {
    throw new Error('the game drew no frame; the page said:\n' + page.consoleLines.join('\n'));
  }
}

// Plays script lines in the game at once (frames at the fixed rate); throws on a bad line.
export async function play(page, lines) {
  const problem = await page.evaluate((text) => Module.ccall('dressup_run_script', 'string', ['string'], [text]),
    Array.isArray(lines) ? lines.join('\n') : lines);
  if (problem) throw new Error('script ' + problem);
}

// The game's observable state, in the dump format of the desktop's `dump` command.
export async function dump(page) {
  await play(page, 'dump /tmp/page-dump.json');
  return JSON.parse(await page.evaluate(() => FS.readFile('/tmp/page-dump.json', { encoding: 'utf8' })));
}

// Where an object is drawn on the page, in CSS pixels: the canvas fills the page and the
// game's 1080 x 1920 canvas sits letterboxed in its middle.
export async function drawnAt(page, objectPath) {
  const centre = await page.evaluate((p) => Module.ccall('dressup_centre_of', 'string', ['string'], [p]), objectPath);
  if (!centre) throw new Error(`no object ${objectPath} on the screen`);
  const [x, y] = centre.split(' ').map(Number);
  const box = await page.evaluate(() => {
    const r = document.getElementById('canvas').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  const scale = Math.min(box.width / 1080, box.height / 1920);
  return { x: box.left + box.width / 2 + x * scale, y: box.top + box.height / 2 - y * scale };
}

// Waits in real time (the browser's own frames) until `test(dump)` holds.
export async function waitForState(page, test, what, seconds = 30) {
  const end = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < end) {
    last = await dump(page);
    if (test(last)) return last;
    await new Promise((r) => setTimeout(r, 200));
  }
  throw new Error(`${what} did not happen; the scene is ${last?.scene?.name}`);
}

// Waits until every save so far is in the browser's storage.
export async function waitForStorage(page) {
  await page.waitForFunction(() => !Module.dressupStorage.pending, { timeout: 30000 });
}

// How far apart two PNG pictures are: the mean difference of their colour channels (0..255)
// with both scaled to the same small size, worked out by the browser's own decoder.
export async function pictureDifference(page, pngA, pngB) {
  return page.evaluate(async (a, b) => {
    const load = (base64) => new Promise((resolve, reject) => {
      const image = new Image();
      image.onload = () => resolve(image);
      image.onerror = reject;
      image.src = 'data:image/png;base64,' + base64;
    });
    const pixels = (image) => {
      const c = document.createElement('canvas');
      c.width = 270; c.height = 480;
      const g = c.getContext('2d');
      g.drawImage(image, 0, 0, c.width, c.height);
      return g.getImageData(0, 0, c.width, c.height).data;
    };
    const [pa, pb] = [pixels(await load(a)), pixels(await load(b))];
    let sum = 0, count = 0;
    for (let i = 0; i < pa.length; i += 4) {
      for (let k = 0; k < 3; k++) sum += Math.abs(pa[i + k] - pb[i + k]);
      count += 3;
    }
    return sum / count;
  }, pngA.toString('base64'), pngB.toString('base64'));
}
