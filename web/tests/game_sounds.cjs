// One of the game's own sounds through the Web Audio backend (web/tests/audio_check.cpp),
// rendered on an offline context: what the engine decoded, where the player stood while
// it played, and how loud the rendered sound was while it played and after.
//
// `run` is handed to the page whole, so it keeps to itself.
async function run({ url, name, renderSeconds, probeSeconds }) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  Module.FS.mkdirTree('/sounds');
  Module.FS.writeFile('/sounds/' + name, new Uint8Array(await response.arrayBuffer()));

  const rate = 44100;
  const context = new OfflineAudioContext(2, Math.round(renderSeconds * rate), rate);
  Module.audio = new Module.BlindspotAudio(context);
  const call = (fn, ...args) => Module.ccall('check_' + fn, 'number', args.map((a) => typeof a), args);
  call('open', '/sounds', name);
  const length = call('length');
  const clip = Module.audio.clips[0];

  const probe = {};
  context.suspend(probeSeconds).then(() => {
    probe.at = context.currentTime;
    probe.position = call('position');
    probe.playing = !!call('playing');
    context.resume();
  });
  call('play', 0);
  const heard = await context.startRendering();

  // Root mean square of each channel between two times.
  const loudness = (from, to) => [0, 1].map((c) => {
    const data = heard.getChannelData(c);
    const first = Math.round(from * rate);
    const last = Math.min(data.length, Math.round(to * rate));
    let sum = 0;
    for (let i = first; i < last; ++i) sum += data[i] * data[i];
    return last > first ? Math.sqrt(sum / (last - first)) : 0;
  });
  const played = Math.min(length, renderSeconds);
  return {
    length,
    clip: clip ? { duration: clip.duration, sampleRate: clip.sampleRate, channels: clip.numberOfChannels } : null,
    probe,
    playingAtTheEnd: !!call('playing'),
    loudWhilePlaying: loudness(0, played),
    loudAfter: loudness(played + 0.01, renderSeconds),
  };
}

module.exports = { run };
