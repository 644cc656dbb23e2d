// The page around the game: it mounts the player's storage, steps the game 60 times a second from the
// animation frames, paints each step's sketch on the canvas at a whole scale, plays the sounds through
// Web Audio and passes on the mouse, touch and keys.
'use strict';

const field = 350;
const frameMs = 1000 / 60;
// After a hidden tab comes back, no catching up of more than this many frames at once.
const mostStepsAtOnce = 4;
const dataFolder = '/gracz';
const saveEveryMs = 1000;
const effectsVolume = 0.75;
const musicVolume = 0.5;
const outlineColour = 'rgb(10,10,20)';

const params = new URLSearchParams(location.search);
// ?lang=CODE, else the browser's languages in their order; the game takes the first it has a catalogue
// for, Polish when none.
const languages = params.get('lang') ? [params.get('lang')] : (navigator.languages || [navigator.language || 'pl']);
const language = (languages[0] || 'pl').slice(0, 2).toLowerCase();

// The page's own words, in the language the game shows, from its catalogues once it has started.
let words = {};

const canvas = document.getElementById('plotno');
const ctx = canvas.getContext('2d');
const notices = document.getElementById('wiadomosci');

// The state of the page, also read by the browser tests.
const bublarium = window.bublarium = {
  steps: 0, painted: 0, paintMs: 0, firstFrameMs: null, title: '', status: -1, picturesPending: 0, scale: 1,
  save: () => new Promise(done => FS.syncfs(false, done)),
  replays: () => listReplays(),
  // The texts of the frame shown.
  texts: () => (lastSketch || []).filter(step => step[0] === 'text').map(step => step[1]),
  // The drawing steps of one kind of the frame shown, each without its kind.
  shown: kind => (lastSketch || []).filter(step => step[0] === kind).map(step => step.slice(1)),
};

let scale = 1;
let lastSketch = null;

// --- pictures: converted to PNG for the site, tinted copies cut to the ball's hexagon made once each ---

const pictures = new Map();
function picture(name) {
  let image = pictures.get(name);
  if (!image) {
    image = new Image();
    bublarium.picturesPending++;
    image.onload = image.onerror = () => { bublarium.picturesPending--; };
    image.src = 'pliki/' + name.replace(/\.bmp$/, '.png');
    pictures.set(name, image);
  }
  return image.complete && image.naturalWidth > 0 ? image : null;
}

// The hexagon of a ball stands on a corner, its picture stretched over the hexagon's box.
function hexagon(c, left, top, width, height) {
  c.beginPath();
  for (let n = 0; n < 6; n++) {
    const angle = n * Math.PI / 3 - Math.PI / 2;
    const x = left + (0.5 + Math.cos(angle) / Math.sqrt(3)) * width;
    const y = top + (0.5 + Math.sin(angle) / 2) * height;
    n === 0 ? c.moveTo(x, y) : c.lineTo(x, y);
  }
  c.closePath();
}

// Copies of the pictures made once each, as large as the picture: `make` draws the copy from it.
const copies = new Map();
function copyOf(name, key, make) {
  let copy = copies.get(name + key);
  if (copy) return copy;
  const image = picture(name);
  if (!image) return null;
  copy = document.createElement('canvas');
  copy.width = image.naturalWidth;
  copy.height = image.naturalHeight;
  make(copy.getContext('2d'), image, copy.width, copy.height);
  copies.set(name + key, copy);
  return copy;
}

// A ball's picture cut to its hexagon and multiplied by its tint.
function tintedBall(name, tint) {
  return copyOf(name, tint, (c, image, width, height) => {
    hexagon(c, 0, 0, width, height);
    c.clip();
    c.drawImage(image, 0, 0);
    c.globalCompositeOperation = 'multiply';
    c.fillStyle = tint;
    c.fillRect(0, 0, width, height);
    // The multiplied colour covers the picture's see-through corners too: cut them out again.
    c.globalCompositeOperation = 'destination-in';
    c.drawImage(image, 0, 0);
  });
}

// A darkened copy: a canvas filter on every frame costs more than the whole frame.
function darkened(name, brightness) {
  return copyOf(name, 'brightness' + brightness, (c, image) => {
    c.filter = 'brightness(' + brightness + ')';
    c.drawImage(image, 0, 0);
  });
}

// --- painting a sketch: the steps the game's page host writes, in field pixels ---

function fontOf(size, bold) { return (bold ? 'bold ' : '') + size + 'px czcionka, sans-serif'; }

function writeText(words, x, y, size, colour, bold, outline, centred, spacing) {
  ctx.font = fontOf(size, bold);
  ctx.textAlign = centred ? 'center' : 'left';
  ctx.textBaseline = 'top';
  ctx.lineJoin = 'round';
  const lines = words.split('\n');
  for (let n = 0; n < lines.length; n++) {
    const lineY = y + n * size * 1.15 * spacing;
    if (outline > 0) {
      ctx.strokeStyle = outlineColour;
      ctx.lineWidth = 2 * outline;
      ctx.strokeText(lines[n], x, lineY);
    }
    ctx.fillStyle = colour;
    ctx.fillText(lines[n], x, lineY);
  }
}

const painters = {
  pic(name, x, y, w, h, brightness, alpha) {
    const image = brightness < 1 ? darkened(name, brightness) : picture(name);
    if (!image) return;
    ctx.globalAlpha = alpha;
    ctx.drawImage(image, x, y, w, h);
    ctx.globalAlpha = 1;
  },
  turned(name, x, y, ox, oy, w, h, degrees) {
    const image = picture(name);
    if (!image) return;
    ctx.save();
    ctx.translate(x, y);
    ctx.rotate(degrees * Math.PI / 180);
    ctx.drawImage(image, -ox, -oy, w, h);
    ctx.restore();
  },
  ball(name, tint, left, top, w, h, outlined) {
    if (outlined) {
      ctx.save();
      ctx.lineWidth = 6;
      ctx.strokeStyle = '#000';
      hexagon(ctx, left, top, w, h);
      ctx.stroke();
      ctx.restore();
    }
    const ball = tintedBall(name, tint);
    if (ball) ctx.drawImage(ball, left, top, w, h);
  },
  disc(name, x, y, radius, degrees, fill, rim, rimWidth) {
    const image = picture(name);
    ctx.save();
    ctx.translate(x, y);
    ctx.beginPath();
    ctx.arc(0, 0, radius + rimWidth / 2, 0, 2 * Math.PI);
    ctx.lineWidth = rimWidth;
    ctx.strokeStyle = rim;
    ctx.stroke();
    ctx.beginPath();
    ctx.arc(0, 0, radius, 0, 2 * Math.PI);
    ctx.clip();
    ctx.rotate(degrees * Math.PI / 180);
    ctx.globalAlpha = Number(fill.split(',')[3].replace(')', ''));
    if (image) ctx.drawImage(image, -radius, -radius, 2 * radius, 2 * radius);
    ctx.restore();
  },
  circle(x, y, radius, fill, rim, rimWidth) {
    ctx.beginPath();
    ctx.arc(x, y, radius, 0, 2 * Math.PI);
    ctx.fillStyle = fill;
    ctx.fill();
    if (rimWidth > 0) {
      ctx.beginPath();
      ctx.arc(x, y, radius + rimWidth / 2, 0, 2 * Math.PI);
      ctx.lineWidth = rimWidth;
      ctx.strokeStyle = rim;
      ctx.stroke();
    }
  },
  rect(x, y, w, h, fill, edge, edgeWidth) {
    ctx.fillStyle = fill;
    ctx.fillRect(x, y, w, h);
    // The edge lies outside the rectangle, as the window draws it.
    if (edgeWidth > 0) {
      ctx.lineWidth = edgeWidth;
      ctx.strokeStyle = edge;
      ctx.strokeRect(x - edgeWidth / 2, y - edgeWidth / 2, w + edgeWidth, h + edgeWidth);
    }
  },
  line(colour, ...points) {
    ctx.beginPath();
    for (let n = 0; n < points.length; n += 2) {
      n === 0 ? ctx.moveTo(points[n], points[n + 1]) : ctx.lineTo(points[n], points[n + 1]);
    }
    ctx.lineWidth = 1;
    ctx.strokeStyle = colour;
    ctx.stroke();
  },
  dots(colour, size, ...points) {
    ctx.fillStyle = colour;
    for (let n = 0; n < points.length; n += 2) ctx.fillRect(points[n] - size / 2, points[n + 1] - size / 2, size, size);
  },
  text: writeText,
  pieces(y, size, ...pieces) {
    ctx.font = fontOf(size, false);
    let width = 0;
    for (let n = 0; n < pieces.length; n += 2) width += ctx.measureText(pieces[n]).width;
    let x = Math.round(field / 2 - width / 2);
    for (let n = 0; n < pieces.length; n += 2) {
      writeText(pieces[n], x, y, size, pieces[n + 1], false, 0, false, 1);
      ctx.font = fontOf(size, false);
      x += ctx.measureText(pieces[n]).width;
    }
  },
};

function paint(sketch) {
  const start = performance.now();
  ctx.setTransform(scale, 0, 0, scale, 0, 0);
  ctx.imageSmoothingEnabled = true;
  ctx.fillStyle = '#000';
  ctx.fillRect(0, 0, field, field);
  for (const [kind, ...values] of sketch) painters[kind](...values);
  bublarium.painted++;
  bublarium.paintMs += performance.now() - start;
}

// --- the canvas at the largest whole number of device pixels per field pixel that fits ---

function fit() {
  const ratio = window.devicePixelRatio || 1;
  const room = document.getElementById('pole').getBoundingClientRect();
  scale = Math.max(1, Math.floor(Math.min(room.width, room.height) * ratio / field));
  canvas.width = canvas.height = field * scale;
  canvas.style.width = canvas.style.height = field * scale / ratio + 'px';
  bublarium.scale = scale;
  if (lastSketch) paint(lastSketch);
}
window.addEventListener('resize', fit);

// --- sound: Web Audio, started by the first click or key as browsers require ---

let audio = null;
const sounds = new Map();
let music = { file: '', source: null };
// Every sound goes through it: the settings' volume.
let master = null;

function startAudio() {
  if (!audio) {
    audio = new AudioContext();
    master = audio.createGain();
    master.connect(audio.destination);
  }
  if (audio.state === 'suspended') audio.resume();
}

function sound(file) {
  if (!sounds.has(file)) {
    sounds.set(file, null);
    fetch('pliki/' + file).then(answer => answer.arrayBuffer()).then(bytes => audio.decodeAudioData(bytes))
      .then(buffer => sounds.set(file, buffer), () => {});
  }
  return sounds.get(file);
}

function playEffects(files) {
  if (!audio) return;
  // Sounds that start together are each quieter by the root of their number, as on the desktop.
  const volume = effectsVolume / Math.sqrt(Math.max(files.length, 1));
  for (const file of files) {
    const buffer = sound(file);
    if (!buffer) continue;
    const gain = audio.createGain();
    gain.gain.value = volume;
    gain.connect(master);
    const source = audio.createBufferSource();
    source.buffer = buffer;
    source.connect(gain);
    source.start();
  }
}

// The settings' volume, in percent, and the music held (a paused round) where it was.
function followSound(volume, held) {
  if (!audio) return;
  master.gain.value = volume / 100;
  if (music.source) music.source.playbackRate.value = held ? 0 : 1;
}

function playTune(file) {
  if (!audio || file === music.file && (music.source || !file)) return;
  const buffer = file ? sound(file) : null;
  if (file && !buffer) return;  // tried again once it has loaded
  if (music.source) music.source.stop();
  music = { file, source: null };
  if (!buffer) return;
  const gain = audio.createGain();
  gain.gain.value = musicVolume;
  gain.connect(master);
  music.source = audio.createBufferSource();
  music.source.buffer = buffer;
  music.source.loop = true;
  music.source.connect(gain);
  music.source.start();
}

// --- input: the field pixel under the pointer, the keys of the game ---

const keys = { Escape: 0, KeyP: 1, Enter: 2, NumpadEnter: 2, Space: 3, KeyD: 4, KeyF: 5,
               ArrowUp: 6, ArrowDown: 7, ArrowLeft: 8, ArrowRight: 9, ShiftLeft: 10, ShiftRight: 10, KeyS: 11, KeyH: 12 };

function fieldPoint(clientX, clientY) {
  const box = canvas.getBoundingClientRect();
  return [Math.floor((clientX - box.left) / box.width * field), Math.floor((clientY - box.top) / box.height * field)];
}

canvas.addEventListener('mousemove', event => Module._page_mouse(...fieldPoint(event.clientX, event.clientY)));
canvas.addEventListener('mousedown', event => {
  startAudio();
  canvas.focus();
  Module._page_press(...fieldPoint(event.clientX, event.clientY), event.button === 0 ? 1 : 0);
});
canvas.addEventListener('contextmenu', event => event.preventDefault());
// A tap aims and fires; a drag aims, and lifting the finger fires.
let touchPoint = null;
function touchAt(event) {
  event.preventDefault();
  const touch = event.changedTouches[0];
  touchPoint = fieldPoint(touch.clientX, touch.clientY);
  Module._page_mouse(...touchPoint);
}
canvas.addEventListener('touchstart', event => { startAudio(); touchAt(event); }, { passive: false });
canvas.addEventListener('touchmove', touchAt, { passive: false });
canvas.addEventListener('touchend', event => {
  event.preventDefault();
  if (touchPoint) Module._page_press(...touchPoint, 1);
  touchPoint = null;
}, { passive: false });

window.addEventListener('keydown', event => {
  if (event.repeat) return;
  startAudio();
  if (event.code === 'KeyM') Module._page_switch_effects();
  else if (event.code === 'KeyN') Module._page_switch_music();
  else if (event.code in keys) Module._page_key(keys[event.code], event.shiftKey ? 1 : 0);
  else return;
  event.preventDefault();
});
// Aiming by keys turns the cannon while an arrow is held.
window.addEventListener('keyup', event => {
  if (event.code in keys) Module._page_key_up(keys[event.code]);
});
// Keys let go in another window are never heard here: those that turn the cannon count as let go.
window.addEventListener('blur', () => {
  for (const key of [keys.ArrowLeft, keys.ArrowRight, keys.ShiftLeft]) Module._page_key_up(key);
});

// The first gamepad in the browser's standard layout: A, B, Start, the d-pad and the left stick.
const padButtons = [[14, 1], [15, 2], [12, 4], [13, 8], [0, 16], [1, 32], [9, 64]];
const stickUnit = 1000;

function readPad() {
  const pad = navigator.getGamepads ? Array.from(navigator.getGamepads()).find(p => p && p.connected) : null;
  if (!pad) return Module._page_pad(0, 0);
  let bits = 0;
  for (const [button, bit] of padButtons) if (pad.buttons[button] && pad.buttons[button].pressed) bits |= bit;
  Module._page_pad(Math.round((pad.axes[0] || 0) * stickUnit), bits);
}

// --- the player's files: replays to download, replays and packs to open ---

function listReplays() {
  try {
    return FS.readdir(dataFolder + '/replays').filter(name => name.endsWith('.txt')).sort();
  } catch (error) {
    return [];
  }
}

function say(lines) {
  if (!lines.length) return;
  notices.textContent = lines.join('\n');
  clearTimeout(say.timer);
  say.timer = setTimeout(() => { notices.textContent = ''; }, 8000);
}

function labelButtons() {
  words = JSON.parse(Module.ccall('page_words', 'string', [], []));
  document.getElementById('pobierz').textContent = words.download;
  document.querySelector('#otworz span').textContent = words.open;
  document.querySelector('#paczka span').textContent = words.pack;
}

document.getElementById('pobierz').addEventListener('click', () => {
  const names = listReplays();
  if (!names.length) return say([words.noReplay]);
  const name = names[names.length - 1];
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([FS.readFile(dataFolder + '/replays/' + name)], { type: 'text/plain' }));
  link.download = name;
  link.click();
  setTimeout(() => URL.revokeObjectURL(link.href), 1000);
});

function openedFile(input, open) {
  input.addEventListener('change', async () => {
    const file = input.files[0];
    input.value = '';
    if (!file) return;
    const path = '/tmp/' + file.name.replace(/[^A-Za-z0-9._-]/g, '_');
    FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
    open(path, file.name);
    canvas.focus();
  });
}
openedFile(document.getElementById('plik-powtorki'), path => {
  const problem = Module.ccall('page_open_replay', 'string', ['string'], [path]);
  if (problem) say([words.badReplay + problem]);
});
openedFile(document.getElementById('plik-paczki'), (path, name) => {
  const problems = Module.ccall('page_open_pack', 'string', ['string', 'string'], [path, name]);
  if (problems) say(problems.trim().split('\n'));
});

// --- the loop: one step of the game per 1/60 s, painted on the next animation frame ---

let last = null;
let owed = 0;
let lastSave = 0;

function tick(now) {
  owed = last === null ? frameMs : Math.min(owed + now - last, mostStepsAtOnce * frameMs);
  last = now;
  let painted = null;
  readPad();
  while (owed >= frameMs - 0.5) {
    owed -= frameMs;
    const step = JSON.parse(Module.UTF8ToString(Module._page_step()));
    bublarium.steps++;
    if (step.sketch) painted = lastSketch = step.sketch;
    if (document.title !== step.title) document.title = step.title;
    bublarium.title = step.title;
    bublarium.status = step.status;
    playEffects(step.effects);
    playTune(step.tune);
    followSound(step.volume, step.held);
    say(step.problems);
    // The quit entry or the end of a replay: back to the title menu, as starting the game again would.
    if (step.status >= 0) Module._page_restart();
  }
  if (painted) {
    paint(painted);
    if (bublarium.firstFrameMs === null && bublarium.picturesPending === 0) {
      // Since the page's navigation began.
      bublarium.firstFrameMs = performance.now();
    }
  }
  if (now - lastSave > saveEveryMs) {
    lastSave = now;
    FS.syncfs(false, () => {});
  }
  requestAnimationFrame(tick);
}

var Module = {
  onRuntimeInitialized() {
    FS.mkdir(dataFolder);
    FS.mount(IDBFS, {}, dataFolder);
    FS.syncfs(true, () => {
      FS.chdir(dataFolder);
      document.documentElement.lang = language;
      Module.ccall('page_start', null, ['string'], [languages.join(':').replace(/-/g, '_')]);
      labelButtons();
      fit();
      requestAnimationFrame(tick);
    });
  },
};
window.addEventListener('pagehide', () => FS.syncfs(false, () => {}));
document.addEventListener('visibilitychange', () => FS.syncfs(false, () => {}));
