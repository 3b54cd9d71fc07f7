// The audio player's contract, checked in the page over the Web Audio backend
// (web/tests/audio_check.cpp) on an offline context, whose clock moves only as it renders:
// every step below runs at an exact time, and the rendered sound shows what was heard.
// Played on a ramp made here, each sample telling where in the clip it lies, or on one of
// the game's own Ogg Vorbis sounds (`sound`: its URL, name and length), which must sound
// where the ramp plays and be silent where it is silent.
//
// `run` is handed to the page whole, so it keeps to itself.
async function run(sound) {
  // 400 render quanta of 128 frames a second: each step falls on the start of a quantum.
  const rate = 51200;
  const seconds = sound ? sound.seconds : 4;
  // A ramp: each sample says where in the clip it lies.
  const frames = rate * seconds;
  const wav = new DataView(new ArrayBuffer(44 + 2 * frames));
  const text = (at, s) => [...s].forEach((c, i) => wav.setUint8(at + i, c.charCodeAt(0)));
  text(0, 'RIFF');
  wav.setUint32(4, 36 + 2 * frames, true);
  text(8, 'WAVEfmt ');
  wav.setUint32(16, 16, true);
  wav.setUint16(20, 1, true);
  wav.setUint16(22, 1, true);
  wav.setUint32(24, rate, true);
  wav.setUint32(28, 2 * rate, true);
  wav.setUint16(32, 2, true);
  wav.setUint16(34, 16, true);
  text(36, 'data');
  wav.setUint32(40, 2 * frames, true);
  for (let i = 0; i < frames; ++i) wav.setInt16(44 + 2 * i, Math.round((32767 * i) / frames), true);
  Module.FS.mkdirTree('/audio');
  Module.FS.writeFile('/audio/ramp.wav', new Uint8Array(wav.buffer));
  if (sound) {
    const response = await fetch(sound.url);
    if (!response.ok) throw new Error(`${sound.url}: ${response.status}`);
    Module.FS.writeFile('/audio/' + sound.name, new Uint8Array(await response.arrayBuffer()));
  }

  const context = new OfflineAudioContext(1, 5 * rate, rate);
  Module.audio = new Module.BlindspotAudio(context);
  const call = (name, ...args) => Module.ccall('check_' + name, 'number', args.map((a) => typeof a), args);
  call('open', '/audio', sound ? sound.name : 'ramp.wav');

  const checks = [];
  const flags = [];
  const positions = {};
  const position = (what, want) => {
    const got = call('position');
    positions[what] = +got.toFixed(4);
    checks.push({ what: 'position ' + what, got, want, within: 0.001 });
  };
  const playing = (what, want) => flags.push({ what: 'playing ' + what, got: !!call('playing'), want });

  const steps = [
    [0.5, () => {
      position('0.5 s after a play from 1.0', 1.5);
      playing('after a play from an offset', true);
      call('set_paused', true);
    }],
    [1.0, () => {
      position('after a pause of 0.5 s', 1.5);
      playing('while paused', true);
      call('set_paused', false);
    }],
    [1.5, () => {
      position('0.5 s after the resume', 2.0);
      call('set_pitch_scale', 2);
    }],
    [2.0, () => {
      position('after 0.5 s at pitch 2', 3.0);
      call('set_pitch_scale', 0);
    }],
    [2.5, () => {
      position('after 0.5 s at pitch 0', 3.0);
      playing('at pitch 0', true);
      call('set_pitch_scale', 1);
    }],
    [3.0, () => {
      position('0.5 s after pitch 1 again', 3.5);
      call('stop');
    }],
    [3.1, () => {
      position('after a stop', 0);
      playing('after a stop', false);
      call('play', seconds - 0.5);
    }],
    [3.75, () => {
      position('once the clip ran out', 0);
      playing('once the clip ran out', false);
      call('play', seconds + 5);
      playing('after a play from beyond the end', false);
    }],
  ];
  for (const [at, step] of steps) {
    context.suspend(at).then(() => {
      step();
      context.resume();
    });
  }
  checks.push({ what: 'length of the clip', got: call('length'), want: seconds, within: 1e-6 });
  call('play', 1.0);
  const heard = (await context.startRendering()).getChannelData(0);

  // What was heard halfway through each step: a place in the clip, or silence (0).
  const heardAt = [
    [0.25, 1.25, 'playing from 1.0'],
    [0.75, 0, 'paused'],
    [1.25, 1.75, 'resumed'],
    [1.75, 2.5, 'at pitch 2'],
    [2.25, 0, 'at pitch 0'],
    [2.75, 3.25, 'at pitch 1 again'],
    [3.05, 0, 'stopped'],
    [3.3, seconds - 0.3, 'playing from half a second before the end'],
    [3.7, 0, 'run out'],
  ];
  // A game sound: how loud around that time, in the root mean square of 20 ms.
  const loudness = (at) => {
    const from = Math.round((at - 0.01) * rate);
    let sum = 0;
    for (let i = from; i < from + 0.02 * rate; ++i) sum += heard[i] * heard[i];
    return Math.sqrt(sum / (0.02 * rate));
  };
  const loudnesses = {};
  for (const [at, want, what] of heardAt) {
    if (sound) {
      loudnesses[what] = +loudness(at).toFixed(4);
      flags.push({ what: `sound at ${at} s (${what})`, got: loudness(at) > 0.003, want: want !== 0 });
    } else {
      const got = ((heard[Math.round(at * rate)] * 32768) / 32767) * seconds;
      checks.push({ what: `heard at ${at} s (${what})`, got, want, within: 0.002 });
    }
  }
  return { checks, flags, positions, loudnesses };
}

module.exports = { run };
