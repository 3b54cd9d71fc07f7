// The web build in a real browser: Debian's chromium, headless, driven by playwright-core
// with a touch screen. Run by web/test.sh (./run.sh web-test), which builds the page first.
//   BLINDSPOT_WEB_BUILD   the web build folder (site/ and checks/ inside)
//   BLINDSPOT_WEB_OUT     where the screenshots and report.json go
//   BLINDSPOT_CHROMIUM    the browser, else the first chromium on PATH
const { test, before, after } = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { chromium } = require('playwright-core');
const { Fingers, Game, findChromium, chromiumArgs } = require('./page_driver.cjs');

const root = path.resolve(__dirname, '..', '..');
const build = path.resolve(process.env.BLINDSPOT_WEB_BUILD || path.join(root, 'build-web'));
const out = path.resolve(process.env.BLINDSPOT_WEB_OUT || path.join(build, 'test-output'));
// A phone held in landscape.
const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// Phones of other sizes held in landscape, as CSS pixels at their pixel ratios.
const phones = [
  { viewport: { width: 740, height: 360 }, deviceScaleFactor: 3 },
  { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.625 },
  { viewport: { width: 667, height: 375 }, deviceScaleFactor: 2 },
].map((p) => ({ ...p, isMobile: true, hasTouch: true }));
// The golden replays played in the browser: all of them.
const replayLevels = Array.from({ length: 30 }, (_, i) => i + 1);

const report = {};

// The outcome a golden replay recorded natively.
function recordedOutcome(name) {
  return /^# outcome: (.*)$/m.exec(fs.readFileSync(path.join(root, 'tests', 'replays', name), 'utf8'))[1];
}

// What an Ogg Vorbis file says of itself: its channels and sample rate (the identification
// header) and its length (the granule position of its last page).
function oggFacts(name) {
  const bytes = fs.readFileSync(path.join(root, 'assets', 'audio', name));
  const header = bytes.indexOf('\x01vorbis');
  const sampleRate = bytes.readUInt32LE(header + 12);
  const frames = Number(bytes.readBigInt64LE(bytes.lastIndexOf('OggS') + 6));
  return { channels: bytes[header + 11], sampleRate, seconds: frames / sampleRate };
}

let server;
let traffic;
let address;
let browser;

before(async () => {
  fs.rmSync(out, { recursive: true, force: true });
  fs.mkdirSync(out, { recursive: true });
  const { serve } = await import(path.join(root, 'web', 'serve.mjs'));
  ({ server, traffic, url: address } = await serve(path.join(build, 'site'), {
    port: 0,
    mounts: { '/replays': path.join(root, 'tests', 'replays'), '/checks': path.join(build, 'checks'),
      '/audio': path.join(root, 'assets', 'audio') },
  }));
  browser = await chromium.launch({
    executablePath: findChromium(),
    args: chromiumArgs,
  });
});

after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  fs.writeFileSync(path.join(out, 'report.json'), JSON.stringify(report, null, 2) + '\n');
  console.log('web test report: ' + JSON.stringify(report, null, 2));
});

async function newGame(t, options = phone) {
  const context = await browser.newContext(options);
  t.after(() => context.close());
  return Game.open(context, address);
}

function shot(game, name) {
  return game.page.screenshot({ path: path.join(out, name + '.png'), scale: 'css' });
}

test('the page shows its first frame without a console error, sharp at the pixel ratio', async (t) => {
  const game = await newGame(t);
  const firstFrame = await game.load('');
  await game.frames(30);
  await shot(game, '00-first-frame');
  assert.deepEqual(game.errors, []);
  // The title's maze fills the whole view, and the view the canvas.
  const lit = await game.litQuarters();
  assert.ok(lit.every((share) => share > 0.5), `lit share of each quarter of the view: ${lit}`);
  const canvas = await game.page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight };
  });
  assert.deepEqual(canvas, { width: 844 * 3, height: 390 * 3, cssWidth: 844, cssHeight: 390 });
  const rotateHint = () => game.page.evaluate(() => getComputedStyle(document.getElementById('rotate')).display);
  assert.equal(await rotateHint(), 'none');
  // Held upright, the phone is asked to turn; the game goes on letterboxed behind the hint.
  await game.page.setViewportSize({ width: 390, height: 844 });
  await game.frames(10);
  assert.equal(await rotateHint(), 'flex');
  await shot(game, '00-upright');
  await game.page.setViewportSize(phone.viewport);
  await game.frames(10);
  assert.equal(await rotateHint(), 'none');

  const sizes = {};
  for (const name of ['blindspot.wasm', 'blindspot.data', 'blindspot.js', 'page.js', 'index.html', 'sw.js']) {
    const bytes = fs.readFileSync(path.join(build, 'site', name));
    sizes[name] = { bytes: bytes.length, gzip: zlib.gzipSync(bytes, { level: 9 }).length };
  }
  // Ready to be added to the home screen: a manifest in landscape with the game's icons in
  // the sizes launchers ask for, each as large as it says. A maskable icon is cut to the
  // launcher's shape, so it must fill its square to the corners.
  const manifest = await game.page.evaluate(async () => {
    const link = document.querySelector('link[rel=manifest]');
    const body = await (await fetch(link.href)).json();
    const icons = [];
    for (const icon of body.icons) {
      const response = await fetch(new URL(icon.src, link.href));
      const image = await createImageBitmap(await response.blob());
      const canvas = new OffscreenCanvas(image.width, image.height);
      const draw = canvas.getContext('2d');
      draw.drawImage(image, 0, 0);
      const cornerAlpha = draw.getImageData(0, 0, 1, 1).data[3];
      icons.push([icon.sizes, icon.purpose || 'any', response.status, response.headers.get('content-type'),
        `${image.width}x${image.height}`, cornerAlpha === 255 ? 'opaque corners' : 'clear corners']);
    }
    return { display: body.display, orientation: body.orientation, icons };
  });
  assert.deepEqual(manifest, { display: 'fullscreen', orientation: 'landscape',
    icons: [['128x128', 'any', 200, 'image/png', '128x128', 'clear corners'],
      ['192x192', 'any', 200, 'image/png', '192x192', 'clear corners'],
      ['256x256', 'any', 200, 'image/png', '256x256', 'clear corners'],
      ['512x512', 'any', 200, 'image/png', '512x512', 'clear corners'],
      ['512x512', 'maskable', 200, 'image/png', '512x512', 'opaque corners']] });

  report.firstFrameMs = Math.round(firstFrame);
  report.downloadBytes = sizes;
  t.diagnostic(`first frame ${report.firstFrameMs} ms after the navigation began`);
});

test('phones of other sizes: the view sharp and letterboxed, played by touch, and held upright asked to turn',
  async (t) => {
    for (const options of phones) {
      const { width, height } = options.viewport;
      const size = `${width}x${height}`;
      const game = await newGame(t, options);
      await game.load('');
      const canvas = await game.page.evaluate(() => {
        const c = document.getElementById('canvas');
        return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight };
      });
      assert.deepEqual([canvas.cssWidth, canvas.cssHeight], [width, height], size);
      assert.ok(Math.abs(canvas.width - width * options.deviceScaleFactor) < 1 &&
        Math.abs(canvas.height - height * options.deviceScaleFactor) < 1, `${size}: drawn at ${canvas.width}x${canvas.height}`);
      const rotateHint = () => game.page.evaluate(() => getComputedStyle(document.getElementById('rotate')).display);
      assert.equal(await rotateHint(), 'none', size);

      // The notice read by a held finger and the title tapped, where the letterbox puts them.
      const fingers = new Fingers(game);
      await fingers.acceptNoticeIntoLobby();
      await game.frames(10);
      await shot(game, `19-phone-${size}-lobby`);
      const lit = await game.litQuarters();
      assert.ok(lit.every((share) => share > 0.5), `${size}: lit share of each quarter of the lobby: ${lit}`);

      await game.page.setViewportSize({ width: height, height: width });
      await game.frames(10);
      assert.equal(await rotateHint(), 'flex', `${size} held upright`);
      await shot(game, `19-phone-${size}-upright`);
      await game.page.setViewportSize(options.viewport);
      await game.frames(10);
      assert.equal(await rotateHint(), 'none', size);
      assert.deepEqual(game.errors, [], size);
    }
  });

test('level 30 played by its golden replay, drawn: frame times', async (t) => {
  const game = await newGame(t);
  await game.load('?level=30&script=/replays/level_30.script');
  await game.waitFor((s) => s.LSSLevel === 30 && !s.RoomIsSwap && s.shown_rooms.includes('Game_room'));
  const times = await game.frameTimes(600);
  await shot(game, '00-level-30');
  // Its way takes about two minutes of play, drawn at the page's own pace on a busy machine.
  await game.page.waitForFunction(() => window.blindspotPage.ended, null, { timeout: 900000 });
  const { output } = await game.page.evaluate(() => window.blindspotPage);
  const outcome = output.find((line) => line.startsWith('outcome: ')).slice('outcome: '.length);
  assert.equal(outcome, recordedOutcome('level_30.script'), 'drawn, it plays as natively, to the last bit of its state');
  assert.deepEqual(game.errors, []);
  const sorted = [...times.work].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const mean = (list) => list.reduce((a, b) => a + b, 0) / list.length;
  report.level30 = {
    frames: times.work.length,
    workMsMean: +mean(times.work).toFixed(2),
    workMsMedian: +at(0.5).toFixed(2),
    workMs95: +at(0.95).toFixed(2),
    frameIntervalMsMean: +mean(times.intervals).toFixed(2),
  };
  t.diagnostic(`level 30: ${JSON.stringify(report.level30)}`);
});

test('a touch walk from a fresh start into level 1, steering with one finger while another hides', async (t) => {
  const game = await newGame(t);
  const mouseEvents = await game.countMouseEvents();
  await game.load('');
  const fingers = new Fingers(game);
  assert.equal(await game.audioState(), 'suspended', 'no sound before the first touch');

  await game.waitFor((s) => s.shown_rooms.includes('Start_room') && !s.RoomIsSwap);
  await game.frames(10);
  await shot(game, '01-privacy-notice');
  // A finger held low on the left scrolls the notice to its end; a press begun there accepts it.
  await fingers.down(1, await game.viewToPage([300, 500]));
  await game.frames(15);
  await shot(game, '02-privacy-notice-scrolling');
  await game.frames(135);
  await fingers.up(1);
  await game.frames(1);
  await fingers.down(1, await game.viewToPage([300, 500]));
  await game.waitFor((s) => s.GamePrivacyShown);
  await fingers.up(1);
  await game.frames(5);
  await shot(game, '03-privacy-accepted');
  assert.equal(await game.page.evaluate(() => Module.audio.started), true, 'the first touch starts the sound');
  assert.equal(await game.audioState(), 'running');
  report.fullscreenAfterTheFirstTouch = await game.page.evaluate(() => document.fullscreenElement !== null);

  await fingers.tap(2, await game.target('press_area'));
  await game.waitFor((s) => s.shown_rooms.includes('Lobby_room') && !s.RoomIsSwap);
  await shot(game, '04-lobby');
  await fingers.tap(3, await game.target('lobby_start'));
  await game.waitFor((s) => s.shown_rooms.includes('LevelSelection_room') && !s.RoomIsSwap);
  await game.frames(10);
  await shot(game, '05-map-opening-story');
  await fingers.tap(4, await game.target('story_button'));
  await game.frames(10);
  await shot(game, '06-map');
  await fingers.tap(5, await game.target('button_level_1'));
  await game.waitFor((s) => s.LSSLevel === 1 && s.LSStatus !== 0);
  await game.frames(10);
  await shot(game, '07-level-1-panel');
  await fingers.tap(6, await game.target('level_start_button'));
  await game.waitFor((s) => s.shown_rooms.includes('Game_room') && !s.RoomIsSwap);
  await game.frames(5);
  await shot(game, '08-level-1');
  // Level 1 opens with a hint page: close it.
  if ((await game.state()).LevelPaused) {
    await fingers.tap(7, await game.target('game_hint_button'));
    await game.waitFor((s) => !s.LevelPaused);
  }

  // One thumb on the joystick, pushed up the corridor and held there.
  const agent = () => game.page.evaluate(() => Module.position('Game_room/Player'));
  const start = await agent();
  const stick = await game.target('moving_button');
  await fingers.down(10, stick);
  for (let step = 1; step <= 6; ++step) {
    await fingers.move(10, [stick[0], stick[1] - step * 6]);
    await game.frames(2);
  }
  await game.frames(60);
  const moved = await game.state();
  const now = await agent();
  await shot(game, '09-level-1-steering');
  assert.equal(moved.PlayerMoving, true, 'the joystick steers');
  assert.ok(now[1] < start[1] - 50, `the agent went up: from ${start} to ${now}`);

  // The other thumb presses stealth while the first still holds the joystick.
  await fingers.down(11, await game.target('stealth_button'));
  await game.waitFor((s) => s.PlayerStatus === 1 || s.PlayerStatus === 2);
  await game.frames(40);
  await shot(game, '10-level-1-stealth-while-steering');
  const hidden = await game.state();
  assert.equal(hidden.PlayerStatus, 2, 'in full stealth');
  assert.equal(hidden.PlayerMoving, true, 'the joystick is still held');
  const still = await agent();
  await game.frames(20);
  assert.deepEqual(await agent(), still, 'a hidden agent stands still');
  await fingers.up(11);
  await fingers.up(10);
  await game.frames(30);
  await shot(game, '11-level-1-after');
  assert.equal((await game.state()).PlayerGameStatus, 0, 'still in play');

  // Another app comes to the front: the level waits paused, in silence, until the player
  // resumes it.
  const visibility = (hidden) => game.page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { value: h, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
  await visibility(true);
  await game.frames(2);
  assert.equal((await game.state()).LevelPaused, true, 'a hidden page pauses the level');
  assert.equal(await game.audioState(), 'suspended');
  await visibility(false);
  await game.frames(10);
  assert.equal(await game.audioState(), 'running');
  await shot(game, '12-level-1-paused-after-the-page-was-hidden');
  assert.equal((await game.state()).LevelPaused, true, 'the level waits for the player');

  assert.equal(await mouseEvents(), 0, 'touches never arrive as mouse events');
  assert.deepEqual(await game.page.evaluate(() => [scrollX, scrollY, visualViewport.scale, getSelection().toString()]),
    [0, 0, 1, ''], 'the fingers neither scrolled, zoomed nor selected');
  assert.deepEqual(game.errors, []);
});

test('a desktop browser plays by keys and the mouse', async (t) => {
  const game = await newGame(t, { viewport: { width: 1280, height: 720 } });
  await game.load('');
  await game.waitFor((s) => s.shown_rooms.includes('Start_room') && !s.RoomIsSwap);
  // Enter held reads the notice to its end; pressed again there, it accepts.
  await game.page.keyboard.down('Enter');
  await game.frames(150);
  await game.page.keyboard.up('Enter');
  await game.frames(1);
  await game.page.keyboard.press('Enter');
  await game.waitFor((s) => s.GamePrivacyShown);
  assert.equal(await game.audioState(), 'running', 'a key starts the sound');
  await game.frames(5);
  const [x, y] = await game.target('press_area');
  await game.page.mouse.click(x, y);
  await game.waitFor((s) => s.shown_rooms.includes('Lobby_room') && !s.RoomIsSwap);
  await game.page.keyboard.press('Enter');
  await game.waitFor((s) => s.shown_rooms.includes('LevelSelection_room'));
  await game.frames(30);
  await shot(game, '16-desktop-map-by-keys-and-mouse');
  assert.deepEqual(game.errors, []);
});

test('a reload keeps the progress and the settings, in the same two files and layouts', async (t) => {
  const context = await browser.newContext(phone);
  t.after(() => context.close());
  // Progress: level 1 won by its golden replay, headless in the page.
  const run = await Game.open(context, address);
  const ended = await run.run('?headless&level=1&script=/replays/level_01.script');
  assert.equal(ended.exitCode, 0);
  await run.page.close();

  // Settings, by touch: the splash at every start, and the music slider to its left end.
  const game = await Game.open(context, address);
  await game.load('');
  const fingers = new Fingers(game);
  await fingers.acceptNoticeIntoLobby();
  await fingers.tap(3, await game.target('lobby_settings'));
  await game.waitFor((s) => s.LobbyStatus !== 0);
  await fingers.tap(4, await game.target('game_splash_button'));
  await game.waitFor((s) => s.GameSplash);
  const slider = await game.target('game_music_bar');
  await fingers.down(5, slider);
  for (let x = slider[0]; x > 0; x -= 40) {
    await fingers.move(5, [x, slider[1]]);
    await game.frames(1);
  }
  await fingers.move(5, [0, slider[1]]);
  await game.waitFor((s) => s.GameMusic === 0);
  await fingers.up(5);
  await game.frames(5);
  await shot(game, '13-settings-changed');
  const before = await game.state();
  await game.settled();

  await game.page.reload();
  await game.afterLoad();
  const after = await game.state();
  await game.frames(5);
  await shot(game, '14-after-reload');
  for (const key of ['GameSplash', 'GameElement', 'GameSound', 'GameMusic', 'GamePrivacyShown', 'GameProgress',
    'GameLevelUnlock', 'GameLSTime', 'GameLSStar']) {
    assert.deepEqual(after[key], before[key], key);
  }
  assert.equal(after.GameSplash, true);
  assert.equal(after.GameMusic, 0);
  assert.equal(after.GameLevelUnlock[1], 1, 'level 2 is open');
  assert.equal(after.GameLSStar[0], 3);
  assert.deepEqual(after.shown_rooms, ['Splash_room'], 'the splash shows at every start now');

  const files = await game.savedFiles();
  assert.deepEqual(Object.keys(files).sort(), ['GameData.data', 'Settings.data']);
  const settings = new DataView(files['Settings.data'].buffer);
  assert.equal(settings.byteLength, 11);
  assert.deepEqual([settings.getUint8(0), settings.getUint8(1), settings.getFloat32(2, true),
    settings.getFloat32(6, true), settings.getUint8(10)],
  [1, after.GameElement ? 1 : 0, Math.fround(after.GameSound), 0, after.GameSplashPlayed ? 1 : 0]);
  const progress = new DataView(files['GameData.data'].buffer);
  assert.equal(progress.byteLength, 410);
  assert.equal(Number(progress.getBigInt64(9, true)), after.GameProgress);
  for (let level = 0; level < 30; ++level) {
    const at = 17 + 13 * level;
    assert.deepEqual([progress.getUint8(at), progress.getFloat32(at + 1, true), Number(progress.getBigInt64(at + 5, true))],
      [after.GameLevelUnlock[level], Math.fround(after.GameLSTime[level]), after.GameLSStar[level]], `level ${level + 1}`);
  }
  assert.deepEqual(game.errors, []);
});

test('the Web Audio backend keeps the audio player\'s contract, on an offline context, on a ramp and on the game\'s Ogg Vorbis music',
  async (t) => {
    const context = await browser.newContext();
    t.after(() => context.close());
    const page = await context.newPage();
    report.audio = {};
    for (const sound of [null, { url: '/audio/GameMusics.ogg', name: 'GameMusics.ogg', ...oggFacts('GameMusics.ogg') }]) {
      const what = sound ? sound.name : 'ramp';
      await page.goto(address + 'checks/audio_check.html');
      await page.waitForFunction(() => window.checkReady);
      const result = await page.evaluate(require('./audio_contract.cjs').run, sound);
      report.audio[what] = sound ? { positions: result.positions, loudness: result.loudnesses } : result.positions;
      for (const check of result.checks) {
        assert.ok(Math.abs(check.got - check.want) <= check.within, `${what}, ${check.what}: ${check.got}, not ${check.want}`);
      }
      for (const flag of result.flags) assert.equal(flag.got, flag.want, `${what}, ${flag.what}`);
    }
  });

test('the game\'s Ogg Vorbis sounds decode in the page at their own length and rate, and sound', async (t) => {
  const context = await browser.newContext();
  t.after(() => context.close());
  const page = await context.newPage();
  report.sounds = {};
  // The lobby's music, stereo and long: its first two seconds; an effect, mono and short: to
  // its end and after.
  for (const [name, renderSeconds, probeSeconds] of [['LobbyMusic.ogg', 2, 1], ['EnterStealth.ogg', 1, 0.25]]) {
    await page.goto(address + 'checks/audio_check.html');
    await page.waitForFunction(() => window.checkReady);
    const facts = oggFacts(name);
    const heard = await page.evaluate(require('./game_sounds.cjs').run,
      { url: '/audio/' + name, name, renderSeconds, probeSeconds });
    report.sounds[name] = { ...heard.clip, rms: heard.loudWhilePlaying.map((v) => +v.toFixed(4)) };
    assert.ok(Math.abs(heard.length - facts.seconds) < 1e-6, `${name}: ${heard.length} s long, not ${facts.seconds}`);
    assert.equal(heard.clip.sampleRate, facts.sampleRate, name);
    assert.equal(heard.clip.channels, facts.channels, name);
    assert.ok(Math.abs(heard.clip.duration - facts.seconds) < 1e-6, `${name}: a buffer of ${heard.clip.duration} s`);
    assert.equal(heard.probe.playing, true, `${name} plays`);
    assert.ok(Math.abs(heard.probe.at - probeSeconds) < 0.005 && Math.abs(heard.probe.position - heard.probe.at) < 0.001,
      `${name} at ${heard.probe.position} s after ${heard.probe.at} s of play`);
    for (const rms of heard.loudWhilePlaying) assert.ok(rms > 0.01, `${name} is heard on both channels: ${heard.loudWhilePlaying}`);
    const ended = facts.seconds < renderSeconds;
    assert.equal(heard.playingAtTheEnd, !ended, `${name} playing at the end of the render`);
    if (ended) assert.deepEqual(heard.loudAfter, [0, 0], `${name} is silent once it ended`);
  }
});

test('out of focus a level in play pauses and every sound holds; back in focus the level waits for the player, and its music goes on with it',
  async (t) => {
    const game = await newGame(t);
    await game.listen();
    await game.load('?level=1');
    const fingers = new Fingers(game);
    await game.waitFor((s) => s.shown_rooms.includes('Game_room') && !s.RoomIsSwap && s.LevelPaused);
    // The first touch lets the page sound: it closes level 1's hint page.
    await fingers.tap(1, await game.target('game_hint_button'));
    await game.waitFor((s) => !s.LevelPaused);
    const music = oggFacts('GameMusics.ogg');
    const musicAt = () => game.page.evaluate(({ seconds, channels }) => {
      const audio = Module.audio;
      const voice = audio.voices.findIndex((v) => v.playing && v.clip && v.clip.numberOfChannels === channels &&
        Math.abs(v.clip.duration - seconds) < 1e-6);
      return voice < 0 ? null : audio.position(voice);
    }, music);
    await game.frames(10);
    const playing = await musicAt();
    await game.frames(30);
    assert.ok(playing !== null && (await musicAt()) > playing, 'the level\'s music plays');
    assert.ok((await game.loudness()) > 0.001, 'and is heard');

    const focus = (to) => game.page.evaluate((f) => window.dispatchEvent(new Event(f ? 'focus' : 'blur')), to);
    await focus(false);
    await game.frames(5);
    assert.equal((await game.state()).LevelPaused, true, 'a page out of focus pauses the level');
    assert.equal(await game.audioState(), 'suspended');
    const held = await musicAt();
    await game.frames(20);
    assert.equal(await musicAt(), held, 'the music holds');
    await shot(game, '17-level-1-out-of-focus');
    await focus(true);
    await game.frames(30);
    assert.equal(await game.audioState(), 'running', 'back in focus the page sounds again');
    assert.equal((await game.state()).LevelPaused, true, 'the level waits for the player');
    assert.equal(await musicAt(), held, 'and so does its music');
    await shot(game, '18-level-1-back-in-focus');
    await fingers.tap(2, await game.target('game_node_back_button'));
    await game.waitFor((s) => !s.LevelPaused);
    await game.frames(30);
    assert.ok((await musicAt()) > held, 'the music goes on with the level');
    assert.ok((await game.loudness()) > 0.001, 'and is heard');
    assert.deepEqual(game.errors, []);
  });

// The state hash takes every bit of the game state: the same hash says the browser played
// each frame to the very bits of the native build.
test('the golden replays win in the browser as natively, to the last bit of the state', async (t) => {
  report.replays = {};
  for (const level of replayLevels) {
    const name = `level_${String(level).padStart(2, '0')}.script`;
    const recorded = recordedOutcome(name);
    // A fresh browser profile each, as natively a fresh data folder: the saves go into the hash.
    const context = await browser.newContext(phone);
    const game = await Game.open(context, address);
    const ended = await game.run(`?headless&level=${level}&script=/replays/${name}`);
    await context.close();
    const outcome = game.output.find((line) => line.startsWith('outcome: ')).slice('outcome: '.length);
    const hash = (text) => /state_hash (\w+)/.exec(text)[1];
    report.replays[level] = { browser: outcome, native: recorded, sameHash: hash(outcome) === hash(recorded) };
    t.diagnostic(`level ${level}: browser "${outcome}", native "${recorded}"`);
    assert.equal(ended.exitCode, 0, `level ${level}`);
    assert.match(outcome, /^accomplished at frame \d+, [\d.]+ s, 3 stars, /);
    assert.deepEqual(game.errors, [], `level ${level}`);
  }
  const differing = replayLevels.filter((level) => report.replays[level].browser !== report.replays[level].native);
  assert.deepEqual(differing, [], 'levels whose outcome or state hash is not the native one');
});

// The files of the build as the offline cache lists them.
function cachedFiles() {
  const worker = fs.readFileSync(path.join(build, 'site', 'sw.js'), 'utf8');
  return JSON.parse(/const FILES = (\[.*\]);/.exec(worker)[1].replace(/'/g, '"'));
}

// What the server sent in a stretch of its traffic: requests, bytes, and the paths asked
// for more than once.
function tally(entries) {
  const asked = {};
  for (const { path: name } of entries) asked[name] = (asked[name] || 0) + 1;
  return {
    requests: entries.length,
    bytes: entries.reduce((sum, e) => sum + e.bytes, 0),
    twice: Object.keys(asked).filter((name) => asked[name] > 1),
    files: Object.fromEntries(entries.map((e) => [e.path, `${e.bytes} B${e.encoding ? ' ' + e.encoding : ''}`])),
  };
}

test('the first visit downloads each file once, compressed where that helps, and a reload downloads nothing of the game',
  async (t) => {
    const context = await browser.newContext(phone);
    t.after(() => context.close());
    const game = await Game.open(context, address);
    const start = traffic.length;
    await game.load('');
    // Counted once the offline cache holds every file of the build.
    const files = cachedFiles();
    await game.page.waitForFunction(async (count) => {
      const names = await caches.keys();
      return names.length === 1 && (await (await caches.open(names[0])).keys()).length === count;
    }, files.length, { timeout: 60000 });
    const first = tally(traffic.slice(start));
    const reloadStart = traffic.length;
    await game.page.reload();
    await game.afterLoad();
    await game.frames(10);
    const reload = tally(traffic.slice(reloadStart));
    report.firstVisit = first;
    report.reload = reload;
    console.log(`first visit: ${first.requests} requests, ${first.bytes} B; reload: ${reload.requests} requests, ${reload.bytes} B`);

    assert.deepEqual(first.twice, [], 'files downloaded twice on the first visit');
    const site = path.join(build, 'site');
    for (const name of ['blindspot.wasm', 'blindspot.js', 'blindspot.data']) {
      const sent = traffic.slice(start).find((e) => e.path === '/' + name);
      assert.ok(sent, `${name} was never downloaded`);
      const smallest = Math.min(...['', '.br', '.gz'].filter((s) => fs.existsSync(path.join(site, name + s)))
        .map((s) => fs.statSync(path.join(site, name + s)).size));
      assert.equal(sent.bytes, smallest, `${name} came as ${sent.bytes} B where its smallest copy is ${smallest} B`);
    }
    const raw = fs.statSync(path.join(site, 'blindspot.wasm')).size;
    assert.ok(first.files['/blindspot.wasm'].endsWith(' br'), 'the wasm came without brotli');
    assert.ok(Number.parseInt(first.files['/blindspot.wasm'], 10) < raw / 2, 'the wasm came barely compressed');
    assert.deepEqual(Object.keys(reload.files).filter((name) => /blindspot\.(wasm|js|data)$/.test(name)), [],
      'the reload downloaded the game again');
    assert.ok(reload.bytes < 20000, `the reload downloaded ${reload.bytes} B`);
  });

test('after the first visit the page plays offline', async (t) => {
  const context = await browser.newContext(phone);
  t.after(() => context.close());
  const game = await Game.open(context, address);
  await game.load('');
  await game.page.evaluate(() => navigator.serviceWorker.ready);
  await game.page.waitForFunction(async () => {
    const names = await caches.keys();
    if (names.length !== 1) return false;
    const cache = await caches.open(names[0]);
    return (await cache.keys()).length >= 10;
  });
  await context.setOffline(true);
  game.errors.length = 0;
  await game.page.reload();
  await game.afterLoad();
  await game.frames(10);
  await shot(game, '15-offline');
  assert.deepEqual(game.errors, []);
});
