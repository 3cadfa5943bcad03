// The site under test: a copy of the built site served by the project's own static server on
// one port for the whole run (the saves and the service worker belong to that address), a way
// to publish a new version of it, and the browser's store of the game's data folder (IndexedDB,
// as emscripten's IDBFS lays it out) to fill before a visit and to read after one.
'use strict';

const { spawn, execFileSync } = require('node:child_process');
const fs = require('node:fs');
const path = require('node:path');

const ROOT = path.resolve(__dirname, '..', '..');
const STORE = { name: '/data', version: 21, objects: 'FILE_DATA' };
const DIRECTORY_MODE = 0o40777;
const FILE_MODE = 0o100666;

// A returning player's first visit.
const seedScript = `wait 1
press "Main Camera" HalamanManager.MulaiPermainan
wait 3
press "btn_make_espresso" MakeFoodButton.make
press "btn_make_espresso" MakeFoodButton.make
press "btn_make_iced tea" MakeFoodButton.make
press "btn_make_iced tea" MakeFoodButton.make
wait 0.5
quit
`;

// A returning player's data folder, played by the native game MARUBEL_GAME in `work`: it opens
// the café, cooks four foods and closes with its clock `awaySeconds` behind, so the browser's
// café finds the guests who came in meanwhile and a stocked counter.
function returningPlayer(work, awaySeconds) {
  const folder = path.join(work, 'returning');
  const script = path.join(work, 'returning.txt');
  fs.writeFileSync(script, seedScript);
  execFileSync(process.env.MARUBEL_GAME, ['--headless', '--data-dir', folder, '--seed', '3',
    '--clock-offset', String(-awaySeconds), '--script', script], { stdio: 'ignore' });
  return readDataFolder(folder);
}

// The files of a data folder, by their names under it ("saves/coinsave.save").
function readDataFolder(folder) {
  const files = {};
  for (const sub of ['saves', 'prefs']) {
    for (const name of fs.readdirSync(path.join(folder, sub))) {
      if (!name.endsWith('.tmp')) files[`${sub}/${name}`] = fs.readFileSync(path.join(folder, sub, name));
    }
  }
  return files;
}

class Site {
  constructor(built, folder) {
    if (!built || !fs.existsSync(path.join(built, 'index.html'))) throw new Error(`no site in ${built}`);
    fs.cpSync(built, folder, { recursive: true });
    this.folder = folder;
    this.firstPage = fs.readFileSync(path.join(folder, 'index.html'), 'utf8');
    this.port = 0;
  }

  start() {
    this.server = spawn('python3', [path.join(ROOT, 'scripts/web/serve.py'), this.folder, '--port', String(this.port)],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    return new Promise((resolve, reject) => {
      let said = '';
      let listening = false;
      this.server.stdout.on('data', (chunk) => {
        said += chunk;
        const found = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(said);
        if (found && !listening) {
          listening = true;
          this.port = Number(found[1]);
          this.url = found[0];
          resolve();
        }
      });
      this.server.on('exit', (code) => reject(new Error(`the server stopped (${code}): ${said}`)));
    });
  }

  stop() {
    const server = this.server;
    this.server = null;
    if (!server || server.exitCode !== null) return Promise.resolve();
    return new Promise((resolve) => {
      server.removeAllListeners('exit');
      server.on('exit', resolve);
      server.kill('SIGTERM');
    });
  }

  // A new build of the site: the page carries a marker, and the version is named anew.
  publishNewVersion(marker) {
    const page = this.firstPage.replace('<head>', `<head>\n<meta name="marubel-test" content="${marker}">`);
    this.rename(page);
  }

  restoreFirstVersion() {
    this.rename(this.firstPage);
  }

  rename(page) {
    fs.writeFileSync(path.join(this.folder, 'index.html'), page);
    execFileSync('cmake', [`-DSITE=${this.folder}`, `-DWORKER=${path.join(ROOT, 'web/page/sw.js')}`,
      '-P', path.join(ROOT, 'web/site_version.cmake')]);
  }

  // Puts `files` (name under the data folder -> bytes) in the browser's store before a visit.
  async seed(browser, files) {
    const page = await browser.newPage();
    await page.goto(this.url + 'files.json');
    const encoded = Object.fromEntries(Object.entries(files).map(([name, bytes]) => [name, bytes.toString('base64')]));
    await page.evaluate(async (store, modes, entries) => {
      const db = await new Promise((resolve, reject) => {
        const request = indexedDB.open(store.name, store.version);
        request.onupgradeneeded = () => {
          const objects = request.result.createObjectStore(store.objects);
          objects.createIndex('timestamp', 'timestamp', { unique: false });
        };
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
      const transaction = db.transaction(store.objects, 'readwrite');
      const objects = transaction.objectStore(store.objects);
      const now = new Date();
      for (const folder of ['', '/saves', '/prefs']) objects.put({ timestamp: now, mode: modes.folder }, store.name + folder);
      for (const [name, text] of Object.entries(entries)) {
        const bytes = Uint8Array.from(atob(text), (c) => c.charCodeAt(0));
        objects.put({ timestamp: now, mode: modes.file, contents: bytes }, `${store.name}/${name}`);
      }
      await new Promise((resolve, reject) => {
        transaction.oncomplete = resolve;
        transaction.onerror = () => reject(transaction.error);
      });
      db.close();
    }, STORE, { folder: DIRECTORY_MODE, file: FILE_MODE }, encoded);
    await page.close();
  }

  // The files the browser keeps for the game: full path -> bytes.
  async storedFiles(page) {
    const files = await page.evaluate(async (store) => {
      const db = await new Promise((resolve, reject) => {
        const request = indexedDB.open(store.name);
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
      });
      const objects = db.transaction(store.objects).objectStore(store.objects);
      const [keys, values] = await Promise.all([objects.getAllKeys(), objects.getAll()].map((r) =>
        new Promise((resolve) => { r.onsuccess = () => resolve(r.result); })));
      db.close();
      const out = {};
      keys.forEach((key, i) => {
        if (values[i].contents) out[key] = Array.from(values[i].contents);
      });
      return out;
    }, STORE);
    return Object.fromEntries(Object.entries(files).map(([name, bytes]) => [name, Uint8Array.from(bytes)]));
  }
}

module.exports = { Site, returningPlayer };
