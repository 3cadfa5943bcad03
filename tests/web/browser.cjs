// Debian's chromium, headless, driven through puppeteer-core, and the game as a test sees it in
// a page: questions to the game (web/browser_game.h: "where", "dump", "scene", "screen",
// "loop"), taps by a finger or a mouse at the point a player would tap, and every error the page
// shows.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');

const puppeteer = require(path.join(process.env.MARUBEL_WEB_NODE, 'node_modules', 'puppeteer-core'));

function chromium() {
  if (process.env.MARUBEL_CHROMIUM) return process.env.MARUBEL_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('chromium is not on PATH (apt-get install chromium)');
}

// A browser with its own profile folder (kept between launches, as a player's is).
function launch(profile, viewport) {
  const args = [
    '--enable-unsafe-swiftshader', '--use-angle=swiftshader',  // WebGL without a GPU
    '--autoplay-policy=user-gesture-required',  // as a phone: sound waits for a tap
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
    '--no-first-run', '--no-default-browser-check',
  ];
  // Chromium's sandbox refuses to run as root; the project's players are not root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: chromium(), headless: true, userDataDir: profile, args,
    defaultViewport: viewport, protocolTimeout: 120000,
  });
}

// Polls `probe` until it gives something truthy; returns that.
async function waitFor(probe, what, timeout = 15000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await probe();
    if (value) return value;
    if (Date.now() > end) throw new Error(`timed out: ${what}`);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
}

// Watches a page once: its console lines and its errors.
function watch(page) {
  if (page.marubel) return page.marubel;
  const seen = { log: [], errors: [] };
  page.on('console', (message) => {
    seen.log.push(message.text());
    if (message.type() === 'error') seen.errors.push(`console: ${message.text()}`);
  });
  page.on('pageerror', (error) => seen.errors.push(`page: ${error.message}`));
  page.marubel = seen;
  return seen;
}

class Game {
  constructor(page, touch) {
    this.page = page;
    this.touch = touch;
    this.seen = watch(page);
  }

  // The game on `page`, once it has drawn its first frame.
  static async after(page, touch = false) {
    watch(page);
    // The loading card has faded out: the page shows the game alone.
    await page.waitForFunction(() => window.Module && Module.marubelAsk &&
      getComputedStyle(document.getElementById('cover')).opacity === '0' && Module.marubelAsk('scene') !== '',
    { timeout: 60000, polling: 100 });
    return new Game(page, touch);
  }

  ask(question) {
    return this.page.evaluate((q) => Module.marubelAsk(q), question);
  }

  async dump(name) {
    const answer = await this.ask(`dump ${name}`);
    return answer ? JSON.parse(answer) : null;
  }

  async shown(name) {
    const d = await this.dump(name);
    return Boolean(d && d.active && d.scale[0] !== 0 && d.layer !== 'Default');
  }

  async text(name) {
    const d = await this.dump(name);
    return d ? d.text : null;
  }

  // Taps the object where a player's finger would.
  async tap(name) {
    const at = JSON.parse((await this.ask(`where ${name}`)) || '{"problem":"no such object"}');
    assert.ok(!at.problem, `cannot tap ${name}: ${at.problem}`);
    if (this.touch) await this.page.touchscreen.tap(at.x, at.y);
    else await this.page.mouse.click(at.x, at.y);
  }

  // A café opened after ten minutes away or more greets the player with a card over the
  // floor; one tap closes it.
  async closeWelcomeBack() {
    if (!(await this.shown('welcome_back_dim'))) return;
    await this.tap('welcome_back_dim');
    await waitFor(async () => !(await this.shown('welcome_back_dim')), 'the welcome-back card closes');
  }

  // The seat whose balloon shows and asks for what `accepts` takes, or 0.
  async balloonAsking(accepts) {
    for (let seat = 1; seat <= 12; ++seat) {
      if (!(await this.shown(`baloon${seat}`))) continue;
      const request = await this.dump(`baloon${seat}_request`);
      if (request && accepts(request.picture)) return seat;
    }
    return 0;
  }

  audioState() {
    return this.page.evaluate(() => (Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'));
  }

  // The colours of the page as shown, in `clip` (CSS pixels) or all of it: how many, and the
  // share of the commonest.
  async colours(clip) {
    const shot = await this.page.screenshot({ encoding: 'base64', ...(clip ? { clip } : {}) });
    return this.page.evaluate(async (png) => {
      const image = new Image();
      image.src = `data:image/png;base64,${png}`;
      await image.decode();
      const canvas = document.createElement('canvas');
      canvas.width = image.width;
      canvas.height = image.height;
      const context = canvas.getContext('2d');
      context.drawImage(image, 0, 0);
      const pixels = context.getImageData(0, 0, canvas.width, canvas.height).data;
      const counts = new Map();
      let samples = 0;
      for (let i = 0; i < pixels.length; i += 4 * 31) {
        const key = ((pixels[i] >> 3) << 10) | ((pixels[i + 1] >> 3) << 5) | (pixels[i + 2] >> 3);
        counts.set(key, (counts.get(key) || 0) + 1);
        ++samples;
      }
      return { colours: counts.size, largest: Math.max(...counts.values()) / samples };
    }, shot);
  }

  // The canvas shows a picture, not a blank: many colours, none covering most of the screen
  // (or of `clip`, in CSS pixels).
  async expectMenuDrawn(clip) {
    const stats = await this.colours(clip);
    assert.ok(stats.colours > 60 && stats.largest < 0.5, `the screen looks blank: ${JSON.stringify(stats)}`);
  }

  logged(text) {
    return this.seen.log.some((line) => line.includes(text));
  }

  // No error so far on this page.
  check() {
    assert.deepEqual(this.seen.errors, []);
  }
}

async function openGame(browser, url, { touch = false, page = null } = {}) {
  const tab = page || (await browser.newPage());
  watch(tab);
  await tab.goto(url);
  return Game.after(tab, touch);
}

module.exports = { launch, openGame, Game, waitFor };
