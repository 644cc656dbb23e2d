// node browser_test.js SITE NATIVE_SIM OUT: the page in Debian's Chromium, headless, served from SITE on
// 127.0.0.1. It loads without a console error, shows the title menu with the first visit's offer on the
// field, keeps a volume changed on the settings screen, shows the sound's sign, asks before a reset,
// starts round 1 with clicks, fires a shot, aims by the arrow keys with their pointer shown, pauses, writes
// a replay that the native simulator and the page play back as recorded, plays back a desktop replay,
// turns the aiming help on and finds its dots painted, wins a round of a pack opened from a file (its title
// menu and wheel naming the pack, its wheel each round) and keeps that unlock over a reload, takes a tap,
// and sets a damaged records file aside with a message. Screenshots go to OUT.
'use strict';
const assert = require('assert');
const { execFileSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');

const [site, nativeSim, out] = process.argv.slice(2);
const field = 350;
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.png': 'image/png',
                '.wav': 'audio/wav', '.ttf': 'font/ttf', '.txt': 'text/plain' };

// A pack whose first round one shot wins: two balls of the only colour under the ceiling, the shot between.
const onePack = `pack: Jeden strzal
round: Para
colours: 1
queue: 1 1 1
0: 4×. 1 1 5×.

round: Druga
colours: 1
0: 11×1
`;

function serve() {
  const server = http.createServer((request, answer) => {
    const root = path.resolve(site);
    const file = path.join(root, decodeURIComponent(new URL(request.url, 'http://x').pathname));
    if (!file.startsWith(root) || !fs.existsSync(file)) {
      answer.writeHead(404).end();
      return;
    }
    const shown = fs.statSync(file).isDirectory() ? path.join(file, 'index.html') : file;
    answer.writeHead(200, { 'Content-Type': types[path.extname(shown)] || 'application/octet-stream' });
    fs.createReadStream(shown).pipe(answer);
  });
  return new Promise(done => server.listen(0, '127.0.0.1', () => done(server)));
}

// The page's canvas pixel of a field pixel.
async function at(page, x, y) {
  const box = await page.locator('canvas').boundingBox();
  return [box.x + (x + 0.5) * box.width / field, box.y + (y + 0.5) * box.height / field];
}

async function click(page, x, y) {
  const [px, py] = await at(page, x, y);
  await page.mouse.move(px, py);
  await page.waitForTimeout(100);
  await page.mouse.click(px, py);
}

async function loaded(page) {
  await page.waitForFunction(() => window.bublarium && window.bublarium.firstFrameMs !== null, null, { timeout: 20000 });
}

// The title as set, spaces and all: document.title would fold the runs of spaces the game's titles have.
const titleOf = page => page.evaluate(() => document.querySelector('title').textContent);
const texts = page => page.evaluate(() => window.bublarium.texts());
// The page, for a screenshot when a test fails.
let shown = null;
const ballsLeft = title => Number((title.match(/(\d+)\D*$/) || [])[1]);

(async () => {
  fs.mkdirSync(out, { recursive: true });
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/?lang=pl`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'bublarium-chromium-'));
  const browser = await chromium.launchPersistentContext(profile, {
    executablePath: '/usr/bin/chromium',
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync'],
    viewport: { width: 700, height: 760 },
    hasTouch: true,
    acceptDownloads: true,
  });
  const page = shown = browser.pages()[0] || await browser.newPage();
  const errors = [];
  page.on('console', message => { if (message.type() === 'error') errors.push(message.text()); });
  page.on('response', answer => { if (answer.status() >= 400) errors.push(answer.status() + ' ' + answer.url()); });
  page.on('pageerror', error => errors.push(String(error)));

  await page.goto(url);
  await loaded(page);
  assert.strictEqual(await titleOf(page), 'Menu Glowne           Autor: Zentrovik');
  await page.screenshot({ path: path.join(out, 'title_menu.png') });
  // The first visit's offer stands on its gold-edged panel across the field under the entries, in letters
  // as large as the field's own texts, not in the page's line of messages.
  await page.waitForFunction(() => window.bublarium.texts().some(text => text.startsWith('Pierwsza gra?')), null,
                             { timeout: 5000 });
  const offerEdge = await page.evaluate(() => {
    const canvas = document.querySelector('canvas');
    const scale = canvas.width / 350;
    return Array.from(canvas.getContext('2d').getImageData(Math.floor(40.5 * scale), Math.floor(303 * scale), 1, 1).data);
  });
  assert.deepStrictEqual(offerEdge.slice(0, 3), [255, 230, 120], 'the offer\'s panel edge: ' + offerEdge);
  assert.ok(!(await page.textContent('#wiadomosci')).includes('Pierwsza gra?'), 'the offer is not a message line');

  // S opens the settings screen: Down twice to the volume, Left lowers it a step; Escape goes back to the
  // title menu, and the page's settings file keeps the volume.
  // A text of the frame shown that holds these words, or none.
  const drawn = words => page.waitForFunction(wanted => window.bublarium.texts().some(text => text.includes(wanted)),
                                              words, { timeout: 5000 });
  const gone = words => page.waitForFunction(wanted => !window.bublarium.texts().some(text => text.includes(wanted)),
                                             words, { timeout: 5000 });
  await page.keyboard.press('s');
  await drawn('Głośność');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowLeft');
  await drawn('90 %');
  await page.screenshot({ path: path.join(out, 'settings.png') });
  await page.keyboard.press('Escape');
  await gone('Głośność');
  const settings = await page.evaluate(() => FS.readFile('/gracz/ustawienia.txt', { encoding: 'utf8' }));
  assert.ok(/^glosnosc 90$/m.test(settings), 'the settings file keeps the volume: ' + settings);
  // M switches the effects off with a sign saying so, and on again.
  await page.keyboard.press('m');
  await drawn('Dźwięk wyłączony');
  await page.keyboard.press('m');
  await drawn('Dźwięk włączony');

  // "Zresetuj postępy" asks first with "Nie" chosen: Enter answers it, and the title menu is back.
  await click(page, 175, 87 + 2 * 44);
  await drawn('Zresetować postępy?');
  await page.screenshot({ path: path.join(out, 'reset_question.png') });
  await page.keyboard.press('Enter');
  await gone('Zresetować postępy?');
  assert.strictEqual(await titleOf(page), 'Menu Glowne           Autor: Zentrovik');

  // Entry 1 opens the wheel, a click on the round at its top starts round 1.
  await click(page, 175, 87);
  await page.waitForFunction(() => document.querySelector('title').textContent.startsWith('Menu    '), null, { timeout: 15000 });
  await page.waitForTimeout(500);
  await page.screenshot({ path: path.join(out, 'wheel.png') });
  await click(page, 175, 83);
  await page.waitForFunction(() => /Runda: 1 /.test(document.querySelector('title').textContent), null, { timeout: 15000 });
  await page.screenshot({ path: path.join(out, 'round_1.png') });

  // Frames painted in three seconds of play, at the page's scale 2: 700x700 canvas pixels.
  const counts = () => page.evaluate(() => [window.bublarium.painted, window.bublarium.paintMs]);
  const [painted, paintMs] = await counts();
  await page.waitForTimeout(3000);
  const [paintedAfter, paintMsAfter] = await counts();
  const frames = paintedAfter - painted;
  console.log(`first frame ${Math.round(await page.evaluate(() => window.bublarium.firstFrameMs))} ms after ` +
              `navigation; ${(frames / 3).toFixed(1)} frames a second painted at scale ` +
              `${await page.evaluate(() => window.bublarium.scale)}, ` +
              `${((paintMsAfter - paintMs) / frames).toFixed(2)} ms a paint`);

  // Round 1's board is random and reaches down near the loss line: a shot that pops nothing there may lose
  // the round, which leaves the title as it was. Then round 1 is started again for another shot.
  for (let shot = 1; ; shot++) {
    const aimed = await titleOf(page);
    await click(page, 175, 120);
    await page.waitForFunction(old => document.querySelector('title').textContent !== old ||
                               window.bublarium.texts().some(text => text.startsWith('Kliknij')), aimed,
                               { timeout: 15000 });
    const after = await titleOf(page);
    if (after !== aimed) {
      assert.notStrictEqual(ballsLeft(after), ballsLeft(aimed), 'a shot changes the balls left');
      break;
    }
    assert.ok(shot < 8, 'eight shots in a row lost round 1');
    await click(page, 175, 175);
    await page.waitForFunction(() => document.querySelector('title').textContent.startsWith('Menu    '), null,
                               { timeout: 15000 });
    await page.waitForTimeout(500);
    await click(page, 175, 83);
    await page.waitForFunction(() => /Runda: 1 /.test(document.querySelector('title').textContent), null,
                               { timeout: 15000 });
  }

  // The arrow keys aim: Left until the cannon stops at its left limit (155 degrees), then Right five steps
  // of 2 degrees. The replay below keeps that aim as the frame's mouse point on the aim's arc.
  for (let step = 0; step < 80; step++) await page.keyboard.press('ArrowLeft');
  for (let step = 0; step < 5; step++) await page.keyboard.press('ArrowRight');
  await page.waitForTimeout(300);
  await page.screenshot({ path: path.join(out, 'aimed_by_keys.png') });
  // The keys' pointer, a circle, stands on that arc point; the aiming help is off as the game starts.
  const drawing = kind => page.evaluate(wanted => window.bublarium.shown(wanted), kind);
  assert.ok((await drawing('circle')).some(([x, y]) => x === 28 && y === 227), 'the pointer of aiming by keys shows');
  assert.deepStrictEqual(await drawing('dots'), [], 'no aiming help until it is turned on');

  await page.keyboard.press('p');
  await page.waitForTimeout(300);
  assert.ok((await texts(page)).some(text => text.startsWith('PAUZA')), 'P shows the pause');
  await page.screenshot({ path: path.join(out, 'pause.png') });
  await page.keyboard.press('p');

  // Leaving the round keeps its replay; the native simulator plays it back as it went.
  await page.keyboard.press('Escape');
  await page.waitForTimeout(300);
  await click(page, 175, 87 + 4 * 44);  // the quit entry: the page starts again at the title menu
  await page.waitForFunction(() => window.bublarium.replays().length > 0, null, { timeout: 15000 });
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#pobierz')]);
  const replay = path.join(out, 'browser_replay.txt');
  await download.saveAs(replay);
  assert.ok(/ pointer 28 227$/m.test(fs.readFileSync(replay, 'utf8')), 'the keys aim at the arc point of 145 degrees');
  execFileSync(nativeSim, ['--replay', replay], { stdio: 'inherit' });
  // Opened in the page, the replay plays back to the same end; Escape leaves it for the title menu.
  await page.setInputFiles('#plik-powtorki', replay);
  await page.waitForFunction(() => document.getElementById('wiadomosci').textContent.includes('Powtórka zgodna z nagraniem'), null,
                             { timeout: 30000 });
  await page.screenshot({ path: path.join(out, 'replay_end.png') });
  await page.keyboard.press('Escape');
  // A replay written by the desktop game's recorder (a regression case) plays back in the page to its end.
  await page.evaluate(() => { document.getElementById('wiadomosci').textContent = ''; });
  await page.setInputFiles('#plik-powtorki', path.join(__dirname, '..', 'regression', 'cases', 'runda10.replay'));
  await page.waitForFunction(() => document.getElementById('wiadomosci').textContent.includes('Powtórka zgodna z nagraniem'), null,
                             { timeout: 60000 });
  await page.screenshot({ path: path.join(out, 'desktop_replay_end.png') });
  await page.keyboard.press('Escape');

  // A pack opened from a file: its first round won with one shot unlocks its second, kept over a reload.
  const packFile = path.join(out, 'jeden.txt');
  fs.writeFileSync(packFile, onePack);
  await page.setInputFiles('#plik-paczki', packFile);
  // The title menu names the pack: its title gains the name once the pack is read, a frame after it opens.
  await page.waitForFunction(() => /^Menu.*      \[Jeden strzal\]$/.test(document.querySelector('title').textContent), null,
                             { timeout: 15000 });
  // The aiming help turned on in the settings: Up goes round to its row, the last.
  await page.keyboard.press('s');
  await drawn('Pomoc w celowaniu');
  await page.keyboard.press('ArrowUp');
  await page.keyboard.press('ArrowRight');
  await page.waitForTimeout(200);
  await page.screenshot({ path: path.join(out, 'settings_aim_help.png') });
  await page.keyboard.press('Escape');
  await gone('Pomoc w celowaniu');
  assert.ok(/^pomoc_celowania 1$/m.test(await page.evaluate(() => FS.readFile('/gracz/ustawienia.txt', { encoding: 'utf8' }))),
            'the settings file keeps the aiming help');
  await click(page, 175, 87);
  await page.waitForTimeout(500);
  // The wheel of the pack's two rounds names it in its title and each round beside its circle.
  assert.ok(/^Menu {10,}Autor.*      \[Jeden strzal\]$/.test(await titleOf(page)), 'the wheel\'s title: ' + await titleOf(page));
  const wheelTexts = await texts(page);
  assert.strictEqual(wheelTexts.filter(text => text === 'Druga').length, 1, 'round 2 named on the wheel: ' + wheelTexts);
  assert.strictEqual(wheelTexts.filter(text => text === 'Para').length, 2, 'round 1 named over and on the wheel');
  await page.screenshot({ path: path.join(out, 'pack_wheel.png') });
  await click(page, 175, 83);
  await page.waitForFunction(() => /Runda: 1 /.test(document.querySelector('title').textContent), null, { timeout: 15000 });
  // Aimed straight up at the pair, the help's dots run up the empty field, painted on the canvas.
  const [upX, upY] = await at(page, 175, 100);
  await page.mouse.move(upX, upY);
  await page.waitForTimeout(300);
  await page.screenshot({ path: path.join(out, 'aim_help.png') });
  const [[dotColour, dotSize, ...dotPoints]] = await drawing('dots');
  assert.ok(dotPoints.length / 2 > 30 && dotSize > 0, `the help dots the path: ${dotPoints.length / 2} dots`);
  const bright = await page.evaluate(points => {
    const canvas = document.getElementById('plotno');
    const scale = window.bublarium.scale;
    const pixels = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let count = 0;
    for (let n = 0; n < points.length; n += 2) {
      if (points[n + 1] < 150 || points[n + 1] > 260) continue;
      const at = 4 * (Math.round(points[n + 1] * scale) * canvas.width + Math.round(points[n] * scale));
      if (pixels[at] > 150 && pixels[at + 1] > 150 && pixels[at + 2] > 150) count++;
    }
    return count;
  }, dotPoints);
  assert.ok(bright >= 15, `the help's dots are painted on the empty field: ${bright} bright`);
  assert.ok(dotColour.startsWith('rgba('), dotColour);
  await click(page, 175, 100);
  const progress = () => page.evaluate(() => FS.readFile('/gracz/liczby-jeden.txt', { encoding: 'utf8' }));
  await page.waitForFunction(() => {
    try { return /^1 1 /.test(FS.readFile('/gracz/liczby-jeden.txt', { encoding: 'utf8' })); } catch (e) { return false; }
  }, null, { timeout: 10000 });
  const unlocked = await progress();
  await page.screenshot({ path: path.join(out, 'pack_won.png') });
  await page.evaluate(() => window.bublarium.save());
  await page.reload();
  await loaded(page);
  assert.strictEqual(await progress(), unlocked, 'the unlock stays over a reload');

  // A tap on the title menu's second entry opens the round wheel.
  const [tapX, tapY] = await at(page, 175, 87 + 44);
  await page.touchscreen.tap(tapX, tapY);
  await page.waitForFunction(() => /^Menu {10,}Autor/.test(document.querySelector('title').textContent), null,
                             { timeout: 15000 });

  assert.deepStrictEqual(errors, [], 'no console errors');

  // A stored records file that does not read: its bad line is set aside, and the page says so.
  await page.evaluate(() => {
    FS.writeFile('/gracz/rekordy.txt', 'to nie są rekordy\n');
    return window.bublarium.save();
  });
  await page.reload();
  await loaded(page);
  await page.waitForFunction(() => document.getElementById('wiadomosci').textContent.includes('rekordy.txt'), null,
                             { timeout: 15000 });
  assert.ok(await page.evaluate(() => FS.readdir('/gracz').some(name => name.startsWith('rekordy.txt.bad'))),
            'the bad line is kept aside');
  await page.screenshot({ path: path.join(out, 'bad_records.png') });

  // ?lang=de: the game and the page's own buttons speak German, the wheel names the rounds in German.
  await page.goto(url.replace('lang=pl', 'lang=de'));
  await loaded(page);
  assert.strictEqual(await titleOf(page), 'Hauptmenü           Autor: Zentrovik');
  const buttons = await page.evaluate(() => [document.getElementById('pobierz').textContent,
                                             document.querySelector('#otworz span').textContent,
                                             document.querySelector('#paczka span').textContent]);
  assert.deepStrictEqual(buttons, ['Wiederholung herunterladen', 'Wiederholung öffnen', 'Rundenpaket öffnen']);
  // The wheel opens on the newest round open, one of the first few by now.
  await click(page, 175, 87 + 44);
  await page.waitForFunction(names => window.bublarium.texts().some(text => names.includes(text)),
                             ['Zwei Farben', 'Eiszapfen', 'Eisregal', 'Säulen'], { timeout: 5000 });
  await page.screenshot({ path: path.join(out, 'german_wheel.png') });
  await browser.close();
  server.close();
  console.log('browser tests passed; screenshots in ' + out);
})().catch(async error => {
  console.error(error);
  if (shown) await shown.screenshot({ path: path.join(out, 'failure.png') }).catch(() => {});
  process.exit(1);
});
