// The game's voices over Web Audio, for engine/web/web_audio_backend.cpp.
//
// A voice keeps where it last started (a position in its clip, the context time of that
// start) and its rate; its position is worked out from the context's clock, so it holds
// exactly while the context is suspended. A pause, or a rate of 0, stops the voice's node
// and keeps the position; going on starts a new node there. A voice ends when its position
// reaches the end of its clip.
class BlindspotAudio {
  // Voices sound through `output`: the context's own speakers unless told otherwise.
  constructor(context, output = context.destination) {
    this.context = context;
    this.output = output;
    this.clips = [];
    this.voices = [];
    // Whether a touch, click or key has let the page sound.
    this.started = false;
    this.suspended = false;
  }

  // The page's sound: browsers let a page make none before its first touch, click or key,
  // so the context starts then. The game holds it while the page is hidden or out of focus.
  static forPage() {
    const context = new (window.AudioContext || window.webkitAudioContext)();
    const audio = new BlindspotAudio(context, BlindspotAudio.mixOutput(context));
    const gestures = ['touchstart', 'touchend', 'pointerdown', 'mousedown', 'keydown'];
    const start = () => {
      audio.started = true;
      audio.setSuspended(audio.suspended).then(() => {
        if (audio.context.state === 'running') gestures.forEach((g) => document.removeEventListener(g, start, true));
      });
    };
    gestures.forEach((g) => document.addEventListener(g, start, true));
    // Alike in every browser, even one that would let the page sound at once.
    audio.setSuspended(false);
    return audio;
  }

  // The page's mix, as the desktop's: a little under the clips' own level, so that music
  // and effects at their peaks together stay clear of full scale, and a limiter for what
  // that leaves.
  static mixOutput(context) {
    const headroom = context.createGain();
    headroom.gain.value = 0.8;
    const limiter = context.createDynamicsCompressor();
    limiter.threshold.value = -1.5;
    limiter.knee.value = 0;
    limiter.ratio.value = 20;
    limiter.attack.value = 0.002;
    limiter.release.value = 0.1;
    headroom.connect(limiter);
    limiter.connect(context.destination);
    return headroom;
  }

  // Holds every voice where it is, or lets them go on once the page may sound.
  setSuspended(suspended) {
    this.suspended = suspended;
    return suspended || !this.started ? this.context.suspend() : this.context.resume();
  }

  // Interleaved 16-bit samples.
  addClip(channels, frames, rate, samples) {
    const buffer = this.context.createBuffer(channels, frames, rate);
    for (let c = 0; c < channels; ++c) {
      const out = buffer.getChannelData(c);
      for (let i = 0; i < frames; ++i) out[i] = samples[i * channels + c] / 32768;
    }
    this.clips.push(buffer);
    return this.clips.length - 1;
  }

  createVoice() {
    this.voices.push({ clip: null, playing: false, paused: false, rate: 1, from: 0, since: 0, node: null });
    return this.voices.length - 1;
  }

  destroyVoice(v) {
    this.stop(v);
  }

  play(v, clip, offset) {
    const voice = this.voices[v];
    this.silence(voice);
    voice.clip = this.clips[clip] || null;
    voice.playing = voice.clip !== null && offset < voice.clip.duration;
    voice.from = voice.playing ? offset : 0;
    voice.since = this.context.currentTime;
    this.apply(voice);
  }

  stop(v) {
    const voice = this.voices[v];
    this.silence(voice);
    voice.playing = false;
    voice.from = 0;
  }

  setPaused(v, paused) {
    const voice = this.voices[v];
    if (voice.paused === paused) return;
    this.hold(voice);
    voice.paused = paused;
    this.apply(voice);
  }

  // Anything but a positive finite rate freezes the voice.
  setRate(v, rate) {
    const voice = this.voices[v];
    const next = Number.isFinite(rate) && rate > 0 ? rate : 0;
    if (voice.rate === next) return;
    this.hold(voice);
    voice.rate = next;
    this.apply(voice);
  }

  playing(v) {
    const voice = this.voices[v];
    this.catchUp(voice);
    return voice.playing;
  }

  position(v) {
    const voice = this.voices[v];
    this.catchUp(voice);
    return voice.playing ? this.now(voice) : 0;
  }

  // Where the voice stands on the context's clock.
  now(voice) {
    return this.moving(voice) ? voice.from + (this.context.currentTime - voice.since) * voice.rate : voice.from;
  }

  moving(voice) {
    return voice.playing && !voice.paused && voice.rate > 0;
  }

  // Ends a voice whose clip has run out.
  catchUp(voice) {
    if (voice.playing && this.now(voice) >= voice.clip.duration) {
      this.silence(voice);
      voice.playing = false;
      voice.from = 0;
    }
  }

  // Takes the position now as the new start, so that a change of state counts from here.
  hold(voice) {
    this.catchUp(voice);
    voice.from = this.now(voice);
    voice.since = this.context.currentTime;
  }

  // Makes the voice's node follow its state: none while it stands still, else one at its rate.
  apply(voice) {
    if (!this.moving(voice)) {
      this.silence(voice);
    } else if (voice.node) {
      voice.node.playbackRate.value = voice.rate;
    } else {
      const node = this.context.createBufferSource();
      node.buffer = voice.clip;
      node.playbackRate.value = voice.rate;
      node.connect(this.output);
      node.start(0, voice.from);
      voice.node = node;
    }
  }

  silence(voice) {
    if (!voice.node) return;
    voice.node.stop();
    voice.node.disconnect();
    voice.node = null;
  }
}

Module['BlindspotAudio'] = BlindspotAudio;
