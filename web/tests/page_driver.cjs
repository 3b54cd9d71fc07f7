// Drives the game's page as a player and a tester would: fingers on the touch screen,
// and a look at the game state through the page's own inspection calls.
const fs = require('node:fs');
const path = require('node:path');

// How long a step may wait for the game; no test measures time with it.
const patience = 60000;

class Game {
  static async open(context, address) {
    const page = await context.newPage();
    return new Game(page, address);
  }

  constructor(page, address) {
    this.page = page;
    this.address = address;
    this.errors = [];
    this.output = [];
    page.on('console', (message) => {
      if (message.type() === 'error') this.errors.push(message.text());
    });
    page.on('pageerror', (error) => this.errors.push(error.message));
  }

  // Opens the page with these options and waits for its first frame; returns when that was,
  // in ms from the start of the navigation.
  async load(search) {
    await this.page.goto(this.address + search);
    return this.afterLoad();
  }

  async afterLoad() {
    await this.page.waitForFunction(() => window.blindspotPage.firstFrameAt !== null || window.blindspotPage.ended,
      null, { timeout: patience });
    const { firstFrameAt, ended } = await this.page.evaluate(() => window.blindspotPage);
    if (ended) throw new Error(`the game ended before its first frame: ${JSON.stringify(ended)} ${this.errors}`);
    return firstFrameAt;
  }

  // Opens the page for a run that ends by itself (a headless replay) and waits for its end.
  async run(search) {
    await this.page.goto(this.address + search);
    await this.page.waitForFunction(() => window.blindspotPage.ended, null, { timeout: 5 * patience });
    const { ended, output } = await this.page.evaluate(() => window.blindspotPage);
    this.output = output;
    return ended;
  }

  // Waits until the game has run `count` more frames.
  async frames(count) {
    const from = await this.page.evaluate(() => window.blindspotPage.frames);
    await this.page.waitForFunction((until) => window.blindspotPage.frames >= until, from + count, { timeout: patience });
  }

  // The work of the next `count` frames, and the intervals between them, in ms.
  async frameTimes(count) {
    await this.frames(count);
    return this.page.evaluate((n) => {
      const { frameTimes, frameStamps } = window.blindspotPage;
      const stamps = frameStamps.slice(-n);
      return { work: frameTimes.slice(-n), intervals: stamps.slice(1).map((at, i) => at - stamps[i]) };
    }, count);
  }

  state() {
    return this.page.evaluate(() => Module.state());
  }

  // Waits until `holds(state)` is true of the game state.
  async waitFor(holds) {
    try {
      await this.page.waitForFunction((source) => {
        const state = Module.state && Module.state();
        return state && (0, eval)(source)(state);
      }, holds.toString(), { timeout: patience });
    } catch (error) {
      throw new Error(`the game never came to ${holds}: ${error.message}\nstate: ${JSON.stringify(await this.state())}`);
    }
  }

  // Where a point of the 1200 x 540 view lies on the page, as the game letterboxes it.
  viewToPage([x, y]) {
    return this.page.evaluate(([vx, vy]) => {
      const canvas = document.getElementById('canvas').getBoundingClientRect();
      const scale = Math.min(canvas.width / 1200, canvas.height / 540);
      return [canvas.left + (canvas.width - 1200 * scale) / 2 + vx * scale,
        canvas.top + (canvas.height - 540 * scale) / 2 + vy * scale];
    }, [x, y]);
  }

  // The centre of a touch target of the game (an object path or a behaviour name) on the page.
  async target(name) {
    return this.viewToPage(await this.page.evaluate((n) => Module.targetCentre(n), name));
  }

  // Puts an AnalyserNode before the speakers of every audio context that the page makes,
  // so that a test hears what plays. Call it before the page loads.
  listen() {
    return this.page.addInitScript(() => {
      const speakers = Object.getOwnPropertyDescriptor(BaseAudioContext.prototype, 'destination').get;
      Object.defineProperty(BaseAudioContext.prototype, 'destination', {
        get() {
          if (!this.heard) {
            this.heard = this.createAnalyser();
            this.heard.connect(speakers.call(this));
          }
          return this.heard;
        },
      });
    });
  }

  // How loud the page sounds now, as the root mean square of the last samples heard.
  loudness() {
    return this.page.evaluate(() => {
      const heard = Module.audio.context.heard;
      const samples = new Float32Array(heard.fftSize);
      heard.getFloatTimeDomainData(samples);
      return Math.sqrt(samples.reduce((sum, v) => sum + v * v, 0) / samples.length);
    });
  }

  // The share of lit (not black) pixels in each quarter of the view, top left, top right,
  // bottom left, bottom right, from a screenshot at CSS size: a view drawn small, or off its
  // place in the letterbox, leaves quarters black.
  async litQuarters() {
    const [left, top] = await this.viewToPage([0, 0]);
    const [right, bottom] = await this.viewToPage([1200, 540]);
    const png = (await this.page.screenshot({ scale: 'css' })).toString('base64');
    return this.page.evaluate(async ({ data, box }) => {
      const bytes = Uint8Array.from(atob(data), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const draw = canvas.getContext('2d');
      draw.drawImage(image, 0, 0);
      const width = Math.floor((box.right - box.left) / 2) - 2;
      const height = Math.floor((box.bottom - box.top) / 2) - 2;
      return [[0, 0], [1, 0], [0, 1], [1, 1]].map(([qx, qy]) => {
        const x = Math.ceil(box.left) + 1 + qx * (width + 2);
        const y = Math.ceil(box.top) + 1 + qy * (height + 2);
        const pixels = draw.getImageData(x, y, width, height).data;
        let lit = 0;
        for (let i = 0; i < pixels.length; i += 4) if (pixels[i] + pixels[i + 1] + pixels[i + 2] > 24) ++lit;
        return +(lit / (width * height)).toFixed(3);
      });
    }, { data: png, box: { left, top, right, bottom } });
  }

  audioState() {
    return this.page.evaluate(() => Module.audio.context.state);
  }

  // Counts the mouse events that reach the page from now on; returns a reader of the count.
  async countMouseEvents() {
    await this.page.addInitScript(() => {
      window.mouseEvents = 0;
      for (const type of ['mousedown', 'mouseup']) document.addEventListener(type, () => ++window.mouseEvents, true);
    });
    return () => this.page.evaluate(() => window.mouseEvents);
  }

  // Waits until the saves written so far have reached IndexedDB.
  async settled() {
    await this.frames(2);
    await this.page.waitForFunction(() => !Module.saves.busy && !Module.saves.again, null, { timeout: patience });
  }

  // The files of the save folder as IndexedDB holds them, by name.
  async savedFiles() {
    const files = await this.page.evaluate(() => new Promise((resolve, reject) => {
      const folder = Module.saves.path;
      const open = indexedDB.open(folder);
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const entries = {};
        const store = open.result.transaction('FILE_DATA').objectStore('FILE_DATA');
        const cursor = store.openCursor();
        cursor.onerror = () => reject(cursor.error);
        cursor.onsuccess = () => {
          const at = cursor.result;
          if (!at) {
            resolve(entries);
            return;
          }
          if (at.value.contents) entries[at.key.slice(folder.length + 1)] = Array.from(at.value.contents);
          at.continue();
        };
      };
    }));
    return Object.fromEntries(Object.entries(files).map(([name, bytes]) => [name, Uint8Array.from(bytes)]));
  }
}

// Fingers on the page's touch screen, several at once, each held until it is lifted.
class Fingers {
  constructor(game) {
    this.game = game;
    this.down_ = new Map();
    this.session = game.page.context().newCDPSession(game.page);
  }

  points() {
    return [...this.down_].map(([id, [x, y]]) => ({ id, x, y }));
  }

  async send(type, points) {
    await (await this.session).send('Input.dispatchTouchEvent', { type, touchPoints: points });
    // The game reads touches once a frame: each change gets a frame of its own.
    await this.game.frames(1);
  }

  async down(id, at) {
    this.down_.set(id, at);
    await this.send('touchStart', this.points());
  }

  async move(id, at) {
    this.down_.set(id, at);
    await this.send('touchMove', this.points());
  }

  async up(id) {
    const [x, y] = this.down_.get(id);
    this.down_.delete(id);
    await this.send('touchEnd', [{ id, x, y }]);
  }

  async tap(id, at) {
    await this.down(id, at);
    await this.game.frames(1);
    await this.up(id);
    await this.game.frames(1);
  }

  // From the start room of a fresh game: the notice read to its end by a finger held low
  // on the left (2430 units at 1080 a second), accepted by a press begun there, then the
  // title tapped, into the lobby; fingers 1 and 2.
  // A press that scrolled to the end answers nothing: it is let go there.
  async readNoticeToItsEnd() {
    await this.down(1, await this.game.viewToPage([300, 500]));
    await this.game.frames(150);
    await this.up(1);
    await this.game.frames(1);
  }

  async acceptNoticeIntoLobby() {
    const game = this.game;
    await game.waitFor((s) => s.shown_rooms.includes('Start_room') && !s.RoomIsSwap);
    await this.readNoticeToItsEnd();
    await this.down(1, await game.viewToPage([300, 500]));
    await game.waitFor((s) => s.GamePrivacyShown);
    await this.up(1);
    await this.tap(2, await game.target('press_area'));
    await game.waitFor((s) => s.shown_rooms.includes('Lobby_room') && !s.RoomIsSwap);
  }
}

// The browser to drive: BLINDSPOT_CHROMIUM, else the first chromium on PATH.
function findChromium() {
  if (process.env.BLINDSPOT_CHROMIUM) return process.env.BLINDSPOT_CHROMIUM;
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error('no chromium on PATH: install Debian\'s chromium package or set BLINDSPOT_CHROMIUM');
}

// A phone's rule: no sound before the first touch. The rest keeps chromium off the network.
const chromiumArgs = ['--autoplay-policy=user-gesture-required', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic'];

module.exports = { Game, Fingers, findChromium, chromiumArgs };
