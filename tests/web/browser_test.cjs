// The browser build played in Debian's chromium, headless, as a player would: real pages from a
// local static server, real taps and keys, the browser's own back, restart and offline modes.
//
//   node --test tests/web/browser_test.cjs   with MARUBEL_WEB_SITE (the built site),
//   MARUBEL_WEB_NODE (the folder whose node_modules holds puppeteer-core) and MARUBEL_GAME (the
//   native game, which plays a returning player's first visit to make the saves one test loads)
//
// Every page of every test is watched: an uncaught error or an error logged to the console
// fails the test it happens in.
'use strict';

const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { Site, returningPlayer } = require('./site.cjs');
const { launch, openGame, Game, waitFor } = require('./browser.cjs');

const work = fs.mkdtempSync(path.join(os.tmpdir(), 'marubel-web-'));
let site;

before(async () => {
  site = new Site(process.env.MARUBEL_WEB_SITE, path.join(work, 'site'));
  await site.start();
});

after(async () => {
  if (site) await site.stop();
  fs.rmSync(work, { recursive: true, force: true });
});

// Headless chromium lets any page play sound; a phone's browser holds it until the first tap.
// The page's audio contexts start held here, as there, so the test sees the game release them.
function blockSoundUntilTapped(page) {
  return page.evaluateOnNewDocument(() => {
    const Real = window.AudioContext;
    window.AudioContext = class extends Real {
      constructor(...options) {
        super(...options);
        this.suspend();
      }
    };
  });
}

test('a new player: the menu, the first language, a reload and a browser restart', async () => {
  const profile = path.join(work, 'desktop');
  let browser = await launch(profile, { width: 540, height: 960, deviceScaleFactor: 1 });
  try {
    const page = await browser.newPage();
    await blockSoundUntilTapped(page);
    const game = await openGame(browser, site.url, { page });
    await game.expectMenuDrawn();
    const shape = await game.page.evaluate(() => {
      const c = document.getElementById('canvas');
      const r = c.getBoundingClientRect();
      return { w: c.width, h: c.height, cssW: r.width, cssH: r.height, ratio: devicePixelRatio };
    });
    assert.deepEqual(shape, { w: 540, h: 960, cssW: 540, cssH: 960, ratio: 1 });
    assert.equal(await game.audioState(), 'suspended', 'no sound before the first tap');

    await game.tap('btn_play');
    await waitFor(() => game.shown('FirstLang'), 'the language panel opens');
    await waitFor(async () => (await game.audioState()) === 'running', 'sound runs after the tap');

    await game.tap('btn_firstlang_idn');
    await waitFor(async () => (await game.text('btn_play/1')) === 'Main', 'the menu speaks Indonesian');
    await waitFor(() => game.page.evaluate(() => localStorage.getItem('marubel.language') === 'id'),
      'the choice reaches the browser\'s storage');

    await game.page.reload();
    const again = await Game.after(game.page);
    assert.equal(await again.page.evaluate(() => document.documentElement.lang), 'id',
      'the loading card spoke the player\'s language');
    assert.equal(await again.text('btn_play/1'), 'Main', 'still Indonesian after a reload');
    game.check();
  } finally {
    await browser.close();
  }

  browser = await launch(profile, { width: 540, height: 960, deviceScaleFactor: 1 });
  try {
    const game = await openGame(browser, site.url);
    assert.equal(await game.text('btn_play/1'), 'Main', 'still Indonesian after a browser restart');
    game.check();
  } finally {
    await browser.close();
  }
});

test('every screen shape shows the upright game as the game adapts to it', async () => {
  // viewport (CSS pixels, device pixel ratio) -> the game's screen in device pixels
  const shapes = [
    [{ width: 360, height: 640, deviceScaleFactor: 3 }, '1080x1920'],   // 9:16
    [{ width: 360, height: 780, deviceScaleFactor: 3 }, '1080x2340'],   // 9:19.5
    [{ width: 768, height: 1024, deviceScaleFactor: 2 }, '1536x2048'],  // 3:4
    [{ width: 1280, height: 720, deviceScaleFactor: 1 }, '405x720'],    // sideways: 9:16, centred
  ];
  const browser = await launch(path.join(work, 'shapes'), shapes[0][0]);
  try {
    const page = await browser.newPage();
    for (const [viewport, screen] of shapes) {
      await page.setViewport(viewport);
      const game = await openGame(browser, site.url, { page });
      assert.equal(await game.ask('screen'), screen, JSON.stringify(viewport));
      if (viewport.width > viewport.height) {
        // The game stands in the middle; beside it, the plain band of the letterbox.
        const column = viewport.height * 9 / 16;
        await game.expectMenuDrawn({ x: (viewport.width - column) / 2, y: 0, width: column, height: viewport.height });
        const side = await game.colours({ x: 0, y: 0, width: viewport.width / 4, height: viewport.height });
        assert.ok(side.largest > 0.95, `the side band is plain: ${JSON.stringify(side)}`);
      } else {
        await game.expectMenuDrawn();
      }
      game.check();
    }
  } finally {
    await browser.close();
  }
});

test('the site installs, and a second visit with the network cut is served offline', async () => {
  const profile = path.join(work, 'offline');
  const browser = await launch(profile, { width: 540, height: 960, deviceScaleFactor: 1 });
  try {
    const game = await openGame(browser, site.url);
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await game.page.createCDPSession();
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, [], 'the manifest reads cleanly');
    const installable = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installable.installabilityErrors, [], 'the browser can install it');
    await waitFor(() => game.page.evaluate(async () => {
      const names = await caches.keys();
      return names.length === 1 && (await (await caches.open(names[0])).keys()).length > 10;
    }), 'the service worker keeps every file');

    await site.stop();
    await game.page.reload();
    const offline = await Game.after(game.page);
    await offline.expectMenuDrawn();
    offline.check();
  } finally {
    await site.start();
    await browser.close();
  }
});

test('a new version replaces the kept one on the next visit and keeps the saves', async () => {
  const profile = path.join(work, 'update');
  const browser = await launch(profile, { width: 540, height: 960, deviceScaleFactor: 1 });
  try {
    let game = await openGame(browser, site.url);
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    await game.tap('btn_play');
    await waitFor(() => game.shown('FirstLang'), 'the language panel opens');
    await game.tap('btn_firstlang_idn');
    await waitFor(() => game.page.evaluate(() => localStorage.getItem('marubel.language') === 'id'),
      'the choice is kept');
    const oldVersion = await game.page.evaluate(() => caches.keys());

    site.publishNewVersion('second');
    await game.page.reload();
    // The page loads itself again once the new version has taken over.
    await waitFor(() => game.page.evaluate(() =>
      document.querySelector('meta[name="marubel-test"]')?.content === 'second').catch(() => false),
    'the new version takes over', 30000);
    game = await Game.after(game.page);
    const newVersion = await game.page.evaluate(() => caches.keys());
    assert.equal(newVersion.length, 1, 'one version kept');
    assert.notDeepEqual(newVersion, oldVersion, 'the old version\'s files are gone');
    assert.equal(await game.text('btn_play/1'), 'Main', 'the saves are kept');
    game.check();
  } finally {
    site.restoreFirstVersion();
    await browser.close();
  }
});

test('a phone: the café fills the screen, a tap on a balloon serves, back is the back key', async () => {
  const saves = returningPlayer(work, 600);
  const browser = await launch(path.join(work, 'phone'),
    { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  try {
    await site.seed(browser, saves);
    const game = await openGame(browser, site.url, { touch: true });
    assert.equal(await game.ask('screen'), '1170x2532', 'the game draws at the phone\'s own pixels');
    await game.expectMenuDrawn();

    // Play gestures never move the page: a drag, a double tap and a long press on the sky.
    await game.page.touchscreen.touchStart(200, 60);
    await game.page.touchscreen.touchMove(200, 200);
    await game.page.touchscreen.touchEnd();
    await game.page.touchscreen.tap(300, 80);
    await game.page.touchscreen.tap(300, 80);
    await game.page.touchscreen.touchStart(100, 80);
    await new Promise((resolve) => setTimeout(resolve, 900));
    await game.page.touchscreen.touchEnd();
    const still = await game.page.evaluate(() => ({
      x: scrollX, y: scrollY, zoom: visualViewport.scale, selected: String(getSelection()),
    }));
    assert.deepEqual(still, { x: 0, y: 0, zoom: 1, selected: '' });
    assert.equal(await game.ask('scene'), 'Menu');

    await game.tap('btn_play');
    await waitFor(async () => (await game.ask('scene')) === 'Level1', 'the café opens', 20000);
    await game.closeWelcomeBack();  // the saves may be ten minutes old by now
    const seat = await waitFor(() => game.balloonAsking((r) => r !== 'coin' && r !== 'conv' && r !== 'baloon'),
      'a guest orders a food', 30000);
    await game.tap(`baloon${seat}`);
    await waitFor(async () => !(await game.shown(`baloon${seat}`)), 'the food is served');


    // The browser's back closes the panel in front; Escape asks to leave; neither leaves the page.
    await game.tap('btn_kitchen');
    await waitFor(() => game.shown('kitchencanvas'), 'the kitchen opens');
    const url = game.page.url();
    await game.page.goBack();
    await waitFor(async () => !(await game.shown('kitchencanvas')), 'back closes the kitchen');
    await new Promise((resolve) => setTimeout(resolve, 700));  // the back key's half-second lock
    await game.page.keyboard.press('Escape');
    await waitFor(() => game.shown('exitCanvas'), 'Escape asks to leave');
    assert.equal(game.page.url(), url, 'the page stays');
    assert.equal(await game.ask('scene'), 'Level1');
    game.check();
  } finally {
    await browser.close();
  }
});

test('saves the browser cannot keep, and a damaged save, lose nothing silently', async () => {
  // A store that cannot be opened: the game plays, and says progress cannot be saved.
  let browser = await launch(path.join(work, 'no-store'), { width: 540, height: 960, deviceScaleFactor: 1 });
  try {
    const page = await browser.newPage();
    await page.evaluateOnNewDocument(() => {
      indexedDB.open = () => { throw new DOMException('blocked for the test', 'SecurityError'); };
    });
    const game = await openGame(browser, site.url, { page });
    await waitFor(() => game.shown('save_notice'), 'the "cannot be saved" notice shows');
    assert.ok(game.logged('storage cannot be opened'), 'one log line says why');
    game.check();
  } finally {
    await browser.close();
  }

  // A store that refuses what the game wrote: the notice shows until a later copy is taken.
  browser = await launch(path.join(work, 'refusing'), { width: 540, height: 960, deviceScaleFactor: 1 });
  try {
    const game = await openGame(browser, site.url);
    await game.page.evaluate(() => {
      window.realPut = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = () => { throw new DOMException('the disk is full', 'QuotaExceededError'); };
    });
    await game.tap('btn_play');
    await waitFor(() => game.shown('FirstLang'), 'the language panel opens');
    await game.tap('btn_firstlang_eng');
    await waitFor(() => game.shown('save_notice'), 'a refused copy shows the notice');
    await game.page.evaluate(() => { IDBObjectStore.prototype.put = window.realPut; });
    await waitFor(async () => !(await game.shown('save_notice')), 'the notice goes once a copy is taken');
    assert.ok(game.logged('takes the progress again'));
    assert.ok(Object.keys(await site.storedFiles(game.page)).includes('/data/saves/settingsave.save'));
    game.check();
  } finally {
    await browser.close();
  }

  // A damaged settings file in the store: set aside under a new name with one log line.
  // (The version marker is there too, or the game would start by wiping the saves.)
  const saves = { 'saves/versioncheck10': Buffer.alloc(0),
    'saves/settingsave.save': Buffer.from('not a save file at all') };
  browser = await launch(path.join(work, 'damaged'), { width: 540, height: 960, deviceScaleFactor: 1 });
  try {
    await site.seed(browser, saves);
    const game = await openGame(browser, site.url);
    await game.expectMenuDrawn();
    assert.ok(game.logged('Save file /settingsave.save is damaged'), 'the damage is logged');
    await game.tap('btn_play');
    await waitFor(() => game.shown('FirstLang'), 'the game goes on as a new player');
    const kept = await waitFor(async () => {
      const files = await site.storedFiles(game.page);
      return files['/data/saves/settingsave.save.damaged'] ? files : null;
    }, 'the damaged file is kept in the store');
    assert.equal(Buffer.from(kept['/data/saves/settingsave.save.damaged']).toString(),
      'not a save file at all');
    game.check();
  } finally {
    await browser.close();
  }
});

test('a second tab waits while the game is open in the first', async () => {
  const browser = await launch(path.join(work, 'tabs'), { width: 540, height: 960, deviceScaleFactor: 1 });
  try {
    const first = await openGame(browser, site.url);
    const second = await browser.newPage();
    await second.goto(site.url);
    await waitFor(() => second.evaluate(() =>
      document.getElementById('status').textContent.includes('another tab')), 'the second tab says why it waits');
    assert.equal(await second.evaluate(() => !!window.Module), false, 'the second game did not start');
    await first.page.close();
    const game = await Game.after(second);
    await game.expectMenuDrawn();
    game.check();
  } finally {
    await browser.close();
  }
});

test('the still menu waits between passes; a tap wakes it for the next frame, the pace holds', async () => {
  const browser = await launch(path.join(work, 'still'), { width: 540, height: 960, deviceScaleFactor: 1 });
  try {
    const game = await openGame(browser, site.url);
    const loop = async () => JSON.parse(await game.ask('loop'));
    const waiting = () => waitFor(async () => {
      const now = await loop();
      return now.waiting && now;
    }, 'the still menu waits between passes');

    // Clicks on the sky, which nothing there takes: one that comes during a wait is taken by the
    // pass it started itself, with the browser's next frame. (A click may also fall between a
    // wait's end and its pass, which takes it as ever.)
    let startedBy = '';
    for (let tries = 0; tries < 10 && startedBy !== 'input'; ++tries) {
      const { inputs } = await waiting();
      await game.page.mouse.click(270, 40);
      startedBy = (await waitFor(async () => {
        const now = await loop();
        return now.inputs > inputs && now;
      }, 'the click is taken')).input;
    }
    assert.equal(startedBy, 'input', 'a click during a wait wakes the loop');

    // Over seconds of mostly waiting, the logic frames keep real time's 60 a second: a wait's
    // frames are caught up after it, so timed sequences keep their frame counts.
    await waiting();
    const before = await loop();
    await new Promise((resolve) => setTimeout(resolve, 4000));
    const later = await loop();
    const rate = (later.frames - before.frames) / (later.seconds - before.seconds);
    assert.ok(rate > 56 && rate < 62, `logic frames a second while still: ${rate}`);

    // A button pressed during a wait does what it says.
    await waiting();
    await game.tap('btn_play');
    await waitFor(() => game.shown('FirstLang'), 'the language panel opens');
    game.check();
  } finally {
    await browser.close();
  }
});
