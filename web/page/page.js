// The page around the game: its options from the address, the loading bar, fullscreen and
// the landscape lock at the first touch, the offline cache (which the game loads through),
// and what the game tells the page.
//
// The address carries the game's command line, one option per parameter in order:
// ?level=3&frames=600&print-state runs `--level 3 --frames 600 --print-state`. A `script`
// parameter names a touch script to fetch from the server; the game reads it from the
// page's file system and plays it at fixed frames of 1/fps s (60 unless `fps` says), one
// per animation frame, so that a recorded run replays exactly while it is drawn.
'use strict';

const page = {
  loading: document.getElementById('loading'),
  progress: document.getElementById('progress'),
  status: document.getElementById('status'),
  closed: document.getElementById('closed'),
  closedText: document.getElementById('closed-text'),
  // Milliseconds from the start of the page's navigation.
  firstFrameAt: null,
  // The frames run, and of the last ones their work (ms) and when they ended.
  frames: 0,
  frameTimes: [],
  frameStamps: [],
  ended: null,
  output: [],
};

function gameArguments(search) {
  const args = [];
  const scripts = [];
  for (const [name, value] of new URLSearchParams(search)) {
    if (name === 'script') {
      const file = '/input/' + (value.split('/').pop() || 'script');
      scripts.push({ url: value, file });
      args.push('--script', file);
    } else {
      args.push('--' + name);
      if (value !== '') args.push(value);
    }
  }
  return { args, scripts };
}

const options = gameArguments(location.search);

function point(text) {
  if (!text.startsWith('[')) throw new Error(text);
  return JSON.parse(text);
}

function showProgress(text) {
  const numbers = /\((\d+)\/(\d+)\)/.exec(text);
  if (numbers && Number(numbers[2]) > 0) {
    page.progress.style.width = ((100 * Number(numbers[1])) / Number(numbers[2])).toFixed(1) + '%';
    page.status.textContent = 'Loading… ' + Math.round(Number(numbers[2]) / 1e6) + ' MB';
  } else if (text) {
    page.status.textContent = text.replace(/\.\.\./g, '…');
  }
}

var Module = {
  canvas: document.getElementById('canvas'),
  arguments: options.args,
  print: (text) => {
    page.output.push(text);
    console.log(text);
  },
  printErr: (text) => {
    page.output.push(text);
    console.error(text);
  },
  setStatus: showProgress,
  preRun: [
    () => {
      for (const script of options.scripts) {
        Module.addRunDependency(script.file);
        fetch(script.url)
          .then((response) => {
            if (!response.ok) throw new Error(response.status + ' ' + response.statusText);
            return response.text();
          })
          .then((text) => {
            Module.FS.mkdirTree('/input');
            Module.FS.writeFile(script.file, text);
          })
          .catch((error) => console.error('blindspot: cannot fetch the script ' + script.url + ': ' + error.message))
          .finally(() => Module.removeRunDependency(script.file));
      }
    },
  ],
  onFrame: (frame, workMs) => {
    if (page.firstFrameAt === null) {
      page.firstFrameAt = performance.now();
      page.loading.hidden = true;
    }
    page.frames += 1;
    page.frameTimes.push(workMs);
    page.frameStamps.push(performance.now());
    if (page.frameTimes.length > 1200) {
      page.frameTimes.shift();
      page.frameStamps.shift();
    }
  },
  onGameEnd: (exitCode, quit) => {
    page.ended = { exitCode, quit };
    page.loading.hidden = true;
    if (quit) {
      page.closed.hidden = false;
    } else if (exitCode !== 0) {
      page.closedText.textContent = 'Blindspot stopped: ' + page.output.slice(-1)[0];
      page.closed.hidden = false;
    }
  },
  // For tests and tools: the game state as JSON, where a touch target lies in view
  // coordinates, and where an object below Root_Node stands in the world.
  state: () => JSON.parse(Module.ccall('blindspot_state_json', 'string', [], []) || 'null'),
  targetCentre: (target) => point(Module.ccall('blindspot_target_centre', 'string', ['string'], [target])),
  position: (path) => point(Module.ccall('blindspot_node_position', 'string', ['string'], [path])),
};
window.blindspotPage = page;

// On a touch screen the first touch asks for the whole screen and turns it to landscape,
// where the browser lets a page do so.
if (matchMedia('(pointer: coarse)').matches) {
  const wholeScreen = () => {
    document.removeEventListener('touchend', wholeScreen, true);
    const root = document.documentElement;
    if (!root.requestFullscreen || document.fullscreenElement) return;
    root.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock && screen.orientation.lock('landscape'))
      .catch(() => {});
  };
  document.addEventListener('touchend', wholeScreen, true);
}

// No zoom by pinch or double tap, no page dragged about, no menu on a long press.
for (const type of ['gesturestart', 'dblclick', 'contextmenu']) {
  document.addEventListener(type, (event) => event.preventDefault(), { passive: false });
}
document.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });

function loadGame() {
  const game = document.createElement('script');
  game.src = 'blindspot.js';
  game.async = true;
  document.body.appendChild(game);
}

// The game loads once the offline cache sees what the page fetches: it keeps the files as
// they pass, so the first visit downloads each of them once. A worker that does not come
// in a few seconds is not waited for any longer.
function loadGameThroughTheCache() {
  const worker = navigator.serviceWorker;
  if (worker.controller) {
    loadGame();
    worker.register('sw.js').catch((error) => console.warn('blindspot: no offline cache:', error.message));
    return;
  }
  let loaded = false;
  const once = () => {
    if (loaded) return;
    loaded = true;
    loadGame();
  };
  worker.addEventListener('controllerchange', once);
  setTimeout(once, 5000);
  worker.register('sw.js').catch((error) => {
    console.warn('blindspot: no offline cache:', error.message);
    once();
  });
}

if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  loadGameThroughTheCache();
} else {
  loadGame();
}
