// Writes every sound and every piece of music of the game into content/Audio as Ogg Vorbis, made
// from nothing but arithmetic: plucked strings (Karplus-Strong), a breathy bamboo flute, soft pads,
// taiko and small drums, shakers, bells and filtered noise. The same build always writes the same
// notes; run it after changing a sound and check in what it wrote.
//
//   build/release/tools/audio/soundgen content/Audio
//
// Sections: 1 tools (random, filters, buffers, reverb, Ogg writer)  2 instruments  3 effects
//           4 the title theme  5 the fight theme  6 main
//
// Music is rendered into a circular buffer, so notes and echoes that run past the loop's end wrap
// to its start: the loop point carries on exactly as any other sample and cannot click.

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// 1 tools

constexpr int kRate = 44100;
constexpr float kPi = 3.14159265358979f;

// xorshift64*: the same stream on every machine, unlike the standard distributions.
class Rng {
public:
    explicit Rng(uint64_t seed) : s_(seed * 0x9E3779B97F4A7C15ull + 1) {}
    float Uniform() { // [0, 1)
        s_ ^= s_ >> 12;
        s_ ^= s_ << 25;
        s_ ^= s_ >> 27;
        return static_cast<float>((s_ * 2685821657736338717ull) >> 40) / 16777216.0f;
    }
    float Noise() { return Uniform() * 2 - 1; }
    float Range(float a, float b) { return a + (b - a) * Uniform(); }

private:
    uint64_t s_;
};

float MidiHz(float midi) {
    return 440.0f * std::pow(2.0f, (midi - 69) / 12);
}

struct OnePole { // low pass; the high pass is x - Low(x)
    float a = 1, y = 0;
    void SetCutoff(float hz) { a = 1 - std::exp(-2 * kPi * hz / kRate); }
    float Low(float x) { return y += a * (x - y); }
};

struct Biquad { // band pass, constant peak gain
    float b0 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    void SetBandPass(float hz, float q) {
        float w = 2 * kPi * hz / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
        b0 = alpha / a0;
        b2 = -alpha / a0;
        a1 = -2 * std::cos(w) / a0;
        a2 = (1 - alpha) / a0;
    }
    float Run(float x) {
        float y = b0 * x + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// A stereo track. A circular one wraps every write into its length (music loops); a plain one grows.
struct Track {
    std::vector<float> l, r;
    bool circular = false;

    static Track Loop(int64_t frames) {
        Track t;
        t.l.assign(static_cast<size_t>(frames), 0);
        t.r.assign(static_cast<size_t>(frames), 0);
        t.circular = true;
        return t;
    }
    int64_t Frames() const { return static_cast<int64_t>(l.size()); }
    void Add(int64_t i, float v, float pan) { // pan -1 left .. 1 right, equal power
        if (circular) {
            i %= Frames();
            if (i < 0) i += Frames();
        } else if (i >= Frames()) {
            l.resize(static_cast<size_t>(i + 1), 0);
            r.resize(static_cast<size_t>(i + 1), 0);
        }
        float angle = (pan + 1) * kPi / 4;
        l[static_cast<size_t>(i)] += v * std::cos(angle);
        r[static_cast<size_t>(i)] += v * std::sin(angle);
    }
    void Mix(const Track& o, float gain) {
        for (size_t i = 0; i < l.size() && i < o.l.size(); ++i) {
            l[i] += o.l[i] * gain;
            r[i] += o.r[i] * gain;
        }
    }
    float Peak() const {
        float p = 0;
        for (size_t i = 0; i < l.size(); ++i)
            p = std::max({p, std::fabs(l[i]), std::fabs(r[i])});
        return p;
    }
    void Scale(float g) {
        for (size_t i = 0; i < l.size(); ++i) {
            l[i] *= g;
            r[i] *= g;
        }
    }
    void Normalise(float peak) {
        if (float p = Peak(); p > 0) Scale(peak / p);
    }
    // The same loop, begun `frames` earlier: the file then starts and ends inside held notes
    // rather than on the attack of the first beat.
    Track StartEarlier(int64_t frames) const {
        Track out = Loop(Frames());
        for (int64_t i = 0; i < Frames(); ++i) {
            size_t from = static_cast<size_t>(((i - frames) % Frames() + Frames()) % Frames());
            out.l[static_cast<size_t>(i)] = l[from];
            out.r[static_cast<size_t>(i)] = r[from];
        }
        return out;
    }
};

// Freeverb's combs and all-passes: a soft hall that the music sits in.
class Reverb {
public:
    Reverb(float room, float damp) {
        const int combs[8] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        const int passes[4] = {556, 441, 341, 225};
        for (int side = 0; side < 2; ++side) {
            for (int c : combs)
                comb_[side].push_back({std::vector<float>(static_cast<size_t>(c + side * 23), 0)});
            for (int a : passes)
                pass_[side].push_back({std::vector<float>(static_cast<size_t>(a + side * 23), 0)});
        }
        feedback_ = room;
        damp_ = damp;
    }
    // Runs the loop twice and keeps the second pass: the echo tail of the loop's end is then
    // heard at its start, as it will be when the loop repeats.
    Track ProcessLoop(const Track& in, float wet) {
        Track out = Track::Loop(in.Frames());
        for (int pass = 0; pass < 2; ++pass)
            for (int64_t i = 0; i < in.Frames(); ++i) {
                float mono = (in.l[static_cast<size_t>(i)] + in.r[static_cast<size_t>(i)]) * 0.015f;
                float wl = Side(0, mono), wr = Side(1, mono);
                if (pass == 1) {
                    out.l[static_cast<size_t>(i)] = in.l[static_cast<size_t>(i)] + 3 * wet * wl;
                    out.r[static_cast<size_t>(i)] = in.r[static_cast<size_t>(i)] + 3 * wet * wr;
                }
            }
        return out;
    }
    // For one-shots: the dry sound followed by its tail.
    Track ProcessTail(const Track& in, float wet, float tailSeconds) {
        Track out;
        int64_t n = in.Frames() + static_cast<int64_t>(tailSeconds * kRate);
        out.l.assign(static_cast<size_t>(n), 0);
        out.r.assign(static_cast<size_t>(n), 0);
        for (int64_t i = 0; i < n; ++i) {
            float dl = i < in.Frames() ? in.l[static_cast<size_t>(i)] : 0;
            float dr = i < in.Frames() ? in.r[static_cast<size_t>(i)] : 0;
            float mono = (dl + dr) * 0.015f;
            out.l[static_cast<size_t>(i)] = dl + 3 * wet * Side(0, mono);
            out.r[static_cast<size_t>(i)] = dr + 3 * wet * Side(1, mono);
        }
        return out;
    }

private:
    struct Line {
        std::vector<float> buf;
        size_t pos = 0;
        float store = 0;
    };
    float Side(int side, float x) {
        float sum = 0;
        for (Line& c : comb_[side]) {
            float y = c.buf[c.pos];
            c.store = y * (1 - damp_) + c.store * damp_;
            c.buf[c.pos] = x + c.store * feedback_;
            c.pos = (c.pos + 1) % c.buf.size();
            sum += y;
        }
        for (Line& a : pass_[side]) {
            float b = a.buf[a.pos];
            a.buf[a.pos] = sum + b * 0.5f;
            a.pos = (a.pos + 1) % a.buf.size();
            sum = b - sum;
        }
        return sum;
    }
    std::vector<Line> comb_[2], pass_[2];
    float feedback_, damp_;
};

// Ogg Vorbis at a fixed stream serial, so that the same samples give the same file.
bool WriteOgg(const std::filesystem::path& file, const Track& t, bool stereo, float quality) {
    FILE* f = std::fopen(file.string().c_str(), "wb");
    if (!f) return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, stereo ? 2 : 1, kRate, quality) != 0) {
        std::fclose(f);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "breathroad soundgen");
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x42524F44); // "BROD"
    ogg_packet head, comm, code;
    vorbis_analysis_headerout(&vd, &vc, &head, &comm, &code);
    ogg_stream_packetin(&os, &head);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    while (ogg_stream_flush(&os, &og)) {
        std::fwrite(og.header, 1, static_cast<size_t>(og.header_len), f);
        std::fwrite(og.body, 1, static_cast<size_t>(og.body_len), f);
    }
    auto drain = [&] {
        ogg_packet op;
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og)) {
                    std::fwrite(og.header, 1, static_cast<size_t>(og.header_len), f);
                    std::fwrite(og.body, 1, static_cast<size_t>(og.body_len), f);
                }
            }
        }
    };
    const int64_t block = 4096;
    for (int64_t at = 0; at < t.Frames(); at += block) {
        int n = static_cast<int>(std::min(block, t.Frames() - at));
        float** buf = vorbis_analysis_buffer(&vd, n);
        for (int i = 0; i < n; ++i) {
            size_t k = static_cast<size_t>(at + i);
            if (stereo) {
                buf[0][i] = t.l[k];
                buf[1][i] = t.r[k];
            } else {
                buf[0][i] = (t.l[k] + t.r[k]) * 0.70710678f;
            }
        }
        vorbis_analysis_wrote(&vd, n);
        drain();
    }
    vorbis_analysis_wrote(&vd, 0);
    drain();
    while (ogg_stream_flush(&os, &og)) {
        std::fwrite(og.header, 1, static_cast<size_t>(og.header_len), f);
        std::fwrite(og.body, 1, static_cast<size_t>(og.body_len), f);
    }
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return std::fclose(f) == 0;
}

// ---------------------------------------------------------------------------------------------
// 2 instruments. Each adds one note to a track at a start frame.

// A plucked string: a burst of noise circulating in a tuned delay line that loses its highs.
// `bright` 0..1 shapes the pluck, `ring` is the time in seconds to fall by 60 dB.
void Pluck(Track& t, int64_t at, float midi, float seconds, float vel, float pan, float bright, float ring,
           Rng& rng) {
    float hz = MidiHz(midi);
    float period = kRate / hz - 0.5f; // the two-tap average adds half a sample
    int n = static_cast<int>(seconds * kRate);
    std::vector<float> y(static_cast<size_t>(n), 0);
    float loss = std::pow(10.0f, -3.0f / (ring * hz));
    OnePole shape;
    shape.SetCutoff(200 + bright * 9000);
    int burst = static_cast<int>(period) + 1;
    int fade = std::min(n, static_cast<int>(0.08f * kRate));
    for (int i = 0; i < n; ++i) {
        // The burst swells over 1.5 ms: a pick on a string, not a spark.
        float exc = i < burst ? shape.Low(rng.Noise()) * std::min(1.0f, static_cast<float>(i) / 66) : 0;
        float fb = 0;
        float back = static_cast<float>(i) - period;
        if (back >= 1) {
            int j = static_cast<int>(back);
            float frac = back - static_cast<float>(j);
            float d0 = y[static_cast<size_t>(j)] * (1 - frac) + y[static_cast<size_t>(j + 1)] * frac;
            float d1 = y[static_cast<size_t>(j - 1)] * (1 - frac) + y[static_cast<size_t>(j)] * frac;
            fb = loss * 0.5f * (d0 + d1);
        }
        y[static_cast<size_t>(i)] = exc + fb;
        float env = i >= n - fade ? static_cast<float>(n - i) / static_cast<float>(fade) : 1;
        t.Add(at + i, y[static_cast<size_t>(i)] * vel * env, pan);
    }
}

// A bamboo flute: a near-sine with a little of its overtones, breath noise, and vibrato that
// grows into long notes.
void Flute(Track& t, int64_t at, float midi, float seconds, float vel, float pan, Rng& rng) {
    float hz = MidiHz(midi);
    int n = static_cast<int>((seconds + 0.25f) * kRate);
    double phase = 0;
    OnePole breath;
    breath.SetCutoff(hz * 1.5f);
    float vibPhase = rng.Uniform() * 2 * kPi;
    for (int i = 0; i < n; ++i) {
        float s = static_cast<float>(i) / kRate;
        float env = s < 0.07f     ? s / 0.07f
                    : s < seconds ? 1 - 0.15f * std::min(1.0f, (s - 0.07f) / 0.6f)
                                  : 0.85f * (1 - (s - seconds) / 0.25f);
        env = std::max(env, 0.0f);
        float depth = 0.006f * std::clamp((s - 0.25f) / 0.5f, 0.0f, 1.0f);
        float f = hz * (1 + depth * std::sin(vibPhase + 2 * kPi * 5.2f * s));
        phase += 2 * kPi * f / kRate;
        float p = static_cast<float>(phase);
        float tone = std::sin(p) + 0.16f * std::sin(2 * p) + 0.05f * std::sin(3 * p);
        float air = breath.Low(rng.Noise()) * (0.35f + 0.5f * (s < 0.1f ? 1 - s / 0.1f : 0));
        t.Add(at + i, (tone + air) * env * vel, pan);
    }
}

// A soft pad: a few detuned voices of a mellow wave, slow to swell and slow to fade.
void Pad(Track& t, int64_t at, float midi, float seconds, float vel, float pan, float attack) {
    float hz = MidiHz(midi);
    float release = 1.4f;
    int n = static_cast<int>((seconds + release) * kRate);
    const float detune[3] = {-0.003f, 0.0f, 0.0035f};
    for (int i = 0; i < n; ++i) {
        float s = static_cast<float>(i) / kRate;
        float env = s < attack ? s / attack : s < seconds ? 1 : 1 - (s - seconds) / release;
        env = env * env * (3 - 2 * env); // smooth step: no corner at either end
        float v = 0;
        for (int d = 0; d < 3; ++d)
            for (int k = 1; k <= 4; ++k)
                v += std::sin(2 * kPi * hz * (1 + detune[d]) * static_cast<float>(k) * s +
                              static_cast<float>(d * k)) /
                     static_cast<float>(k * k);
        t.Add(at + i, v * env * vel * 0.25f, pan + 0.3f * std::sin(0.7f * s + static_cast<float>(midi)));
    }
}

// A big drum: a falling sine with its second mode and a soft skin slap.
void Taiko(Track& t, int64_t at, float vel, float pan, float pitch, Rng& rng) {
    int n = static_cast<int>(0.9f * kRate);
    double phase = 0, phase2 = 0;
    OnePole slap;
    slap.SetCutoff(1800);
    for (int i = 0; i < n; ++i) {
        float s = static_cast<float>(i) / kRate;
        float f = pitch * (0.6f + 1.2f * std::exp(-s / 0.035f));
        phase += 2 * kPi * f / kRate;
        phase2 += 2 * kPi * f * 1.52f / kRate;
        float body = std::sin(static_cast<float>(phase)) * std::exp(-s / 0.32f) +
                     0.3f * std::sin(static_cast<float>(phase2)) * std::exp(-s / 0.1f);
        float skin = slap.Low(rng.Noise()) * std::exp(-s / 0.012f) * 0.9f;
        float v = std::tanh(1.6f * (body + skin)) / std::tanh(1.6f);
        t.Add(at + i, v * vel * std::min(1.0f, s / 0.001f), pan);
    }
}

// A small, high drum for the off-beats.
void Shime(Track& t, int64_t at, float vel, float pan, Rng& rng) {
    int n = static_cast<int>(0.25f * kRate);
    double phase = 0;
    Biquad crack;
    crack.SetBandPass(2600, 1.2f);
    for (int i = 0; i < n; ++i) {
        float s = static_cast<float>(i) / kRate;
        phase += 2 * kPi * (320 + 140 * std::exp(-s / 0.01f)) / kRate;
        float v = std::sin(static_cast<float>(phase)) * std::exp(-s / 0.05f) +
                  crack.Run(rng.Noise()) * 2.2f * std::exp(-s / 0.025f);
        t.Add(at + i, v * vel * std::min(1.0f, s / 0.001f), pan);
    }
}

void Shaker(Track& t, int64_t at, float vel, float pan, Rng& rng) {
    int n = static_cast<int>(0.09f * kRate);
    OnePole low;
    low.SetCutoff(5000);
    for (int i = 0; i < n; ++i) {
        float s = static_cast<float>(i) / kRate;
        float x = rng.Noise();
        float env = std::min(1.0f, s / 0.006f) * std::exp(-s / 0.022f);
        t.Add(at + i, (x - low.Low(x)) * env * vel, pan);
    }
}

// A struck bell: inharmonic partials, the high ones dying first.
void Bell(Track& t, int64_t at, float midi, float vel, float pan, float seconds) {
    float hz = MidiHz(midi);
    const float ratio[5] = {1, 2.0f, 2.76f, 5.4f, 8.93f};
    const float amp[5] = {1, 0.5f, 0.35f, 0.18f, 0.08f};
    const float decay[5] = {1.0f, 0.7f, 0.45f, 0.22f, 0.12f};
    int n = static_cast<int>(seconds * kRate);
    for (int i = 0; i < n; ++i) {
        float s = static_cast<float>(i) / kRate;
        float v = 0;
        for (int k = 0; k < 5; ++k)
            v += amp[k] * std::sin(2 * kPi * hz * ratio[k] * s) * std::exp(-s / (decay[k] * seconds * 0.5f));
        float edge = std::min({1.0f, s / 0.002f, static_cast<float>(n - i) / (0.05f * kRate)});
        t.Add(at + i, v * vel * edge, pan);
    }
}

// ---------------------------------------------------------------------------------------------
// 3 effects: short and soft where they fire constantly; each ends in silence.

Track Mono() {
    return Track{};
}

// Fades the first and last milliseconds so that no effect starts or stops with a step.
Track Finish(Track t, float peak) {
    int64_t n = t.Frames();
    int64_t in = std::min<int64_t>(n / 4, kRate / 1000), out = std::min<int64_t>(n / 3, kRate / 50);
    for (int64_t i = 0; i < n; ++i) {
        float g = 1;
        if (i < in) g = static_cast<float>(i) / static_cast<float>(in);
        if (i >= n - out) g = std::min(g, static_cast<float>(n - 1 - i) / static_cast<float>(out));
        t.l[static_cast<size_t>(i)] *= g;
        t.r[static_cast<size_t>(i)] *= g;
    }
    t.Normalise(peak);
    return t;
}

// A dry wooden tick for every button.
Track Click(Rng& rng) {
    Track t = Mono();
    Biquad wood;
    wood.SetBandPass(1900, 6);
    int n = static_cast<int>(0.07f * kRate);
    for (int i = 0; i < n; ++i) {
        float s = static_cast<float>(i) / kRate;
        float tap = i < 90 ? rng.Noise() : 0;
        float v = wood.Run(tap) * 6 + std::sin(2 * kPi * 1250 * s) * std::exp(-s / 0.012f) * 0.4f;
        t.Add(i, v * std::exp(-s / 0.02f), 0);
    }
    return Finish(t, 0.35f);
}

// A blow: a thump falling in pitch under a burst of band-passed noise, driven into a soft
// saturation when `drive` is above 0.
struct Blow {
    float seconds;
    float lowHz, dropHz, dropTau, bodyTau; // the thump: settles at lowHz from dropHz above it
    float bandHz, bandQ, noiseTau, noiseGain;
    float drive;
};

Track BlowSound(const Blow& b, float peak, Rng& rng) {
    Track t = Mono();
    Biquad band;
    band.SetBandPass(b.bandHz, b.bandQ);
    int n = static_cast<int>(b.seconds * kRate);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        float s = static_cast<float>(i) / kRate;
        phase += 2 * kPi * (b.lowHz + b.dropHz * std::exp(-s / b.dropTau)) / kRate;
        float body = std::sin(static_cast<float>(phase)) * std::exp(-s / b.bodyTau);
        float noise = band.Run(rng.Noise()) * std::exp(-s / b.noiseTau) * b.noiseGain;
        float v = body + noise;
        t.Add(i, b.drive > 0 ? std::tanh(b.drive * v) : v, 0);
    }
    return Finish(t, peak);
}

// A muffled blade on flesh. Fires on every hit, so it is short, soft and without a sharp top.
Track Hit(Rng& rng) {
    return BlowSound({0.11f, 90, 160, 0.015f, 0.035f, 1400, 0.9f, 0.02f, 1.3f, 0}, 0.15f, rng);
}

// A small glassy blip, a touch higher at its end, for each soul collected.
Track Experience() {
    Track t = Mono();
    int n = static_cast<int>(0.13f * kRate);
    double phase = 0;
    for (int i = 0; i < n; ++i) {
        float s = static_cast<float>(i) / kRate;
        phase += 2 * kPi * MidiHz(88 + 2 * std::min(1.0f, s / 0.03f)) / kRate;
        float p = static_cast<float>(phase);
        float v =
            (std::sin(p) + 0.25f * std::sin(2 * p)) * std::exp(-s / 0.035f) * std::min(1.0f, s / 0.003f);
        t.Add(i, v, 0);
    }
    return Finish(t, 0.1f);
}

// An airy rising pair of notes over a breath of wind for a feather.
Track Feather(Rng& rng) {
    Track t = Mono();
    Bell(t, 0, 86, 0.5f, 0, 0.5f);
    Bell(t, static_cast<int64_t>(0.07f * kRate), 93, 0.45f, 0, 0.45f);
    OnePole low;
    low.SetCutoff(3000);
    int n = static_cast<int>(0.35f * kRate);
    for (int i = 0; i < n; ++i) {
        float s = static_cast<float>(i) / kRate;
        float x = rng.Noise();
        float hi = x - low.Low(x);
        t.Add(i, hi * 0.25f * std::sin(kPi * s / 0.35f), 0);
    }
    Reverb room(0.7f, 0.3f);
    return Finish(room.ProcessTail(t, 0.3f, 0.3f), 0.3f);
}

// A bright rising arpeggio of bells for something newly unlocked.
Track Unlock() {
    Track t = Mono();
    const float notes[5] = {74, 78, 81, 86, 90}; // D major, rising
    for (int k = 0; k < 5; ++k)
        Bell(t, static_cast<int64_t>(0.09f * static_cast<float>(k) * kRate), notes[k], 0.6f, 0, 1.3f);
    Reverb room(0.8f, 0.25f);
    return Finish(room.ProcessTail(t, 0.35f, 0.6f), 0.4f);
}

// The player takes a blow: a low dull thud and a crunch.
Track PlayerHitted(Rng& rng) {
    return BlowSound({0.28f, 55, 110, 0.04f, 0.09f, 700, 1.5f, 0.05f, 2.5f, 1.5f}, 0.38f, rng);
}

// A wet splash for a demon's death; each variant is its own draw of the noise, pitch and drops.
Track Blood(int variant) {
    Rng rng(700 + static_cast<uint64_t>(variant));
    Track t = Mono();
    float length = 0.28f + 0.04f * static_cast<float>(variant);
    Biquad body;
    body.SetBandPass(500 + 140 * static_cast<float>(variant), 0.8f);
    int n = static_cast<int>(length * kRate);
    for (int i = 0; i < n; ++i) {
        float s = static_cast<float>(i) / kRate;
        float env = std::min(1.0f, s / 0.004f) * std::exp(-s / (0.05f + 0.01f * static_cast<float>(variant)));
        t.Add(i, body.Run(rng.Noise()) * env * 2.4f, 0);
    }
    for (int d = 0; d < 3 + variant % 2; ++d) { // droplets: tiny falling chirps
        int64_t at = static_cast<int64_t>(rng.Range(0.05f, length - 0.08f) * kRate);
        float f0 = rng.Range(900, 1500);
        double phase = 0;
        for (int i = 0; i < static_cast<int>(0.04f * kRate); ++i) {
            float s = static_cast<float>(i) / kRate;
            phase += 2 * kPi * f0 * (1 - 0.5f * s / 0.04f) / kRate;
            t.Add(at + i, std::sin(static_cast<float>(phase)) * std::exp(-s / 0.012f) * 0.25f, 0);
        }
    }
    return Finish(t, 0.15f);
}

// The breath families' own firing sounds, soft because a family fires many times a second under
// the demon marks (their voices are capped by folder, as the splashes are).

// Fire: a short hiss of flame with a few crackles.
Track FireBreath(int variant) {
    Rng rng(800 + static_cast<uint64_t>(variant));
    Track t = Mono();
    const float length = 0.22f + 0.03f * static_cast<float>(variant);
    Biquad roar;
    roar.SetBandPass(900 + 250 * static_cast<float>(variant), 0.6f);
    const int n = static_cast<int>(length * kRate);
    for (int i = 0; i < n; ++i) {
        const float s = static_cast<float>(i) / kRate;
        const float env = std::min(1.0f, s / 0.03f) * std::exp(-s / 0.08f);
        t.Add(i, roar.Run(rng.Noise()) * env * 1.6f, 0);
    }
    for (int c = 0; c < 4; ++c) { // crackles: clicks of a few samples
        const int64_t at = static_cast<int64_t>(rng.Range(0.02f, length - 0.03f) * kRate);
        for (int i = 0; i < 40; ++i)
            t.Add(at + i, rng.Noise() * std::exp(-static_cast<float>(i) / 8) * 0.5f, 0);
    }
    return Finish(t, 0.12f);
}

// Wind: a swoosh, band-passed noise whose pitch sweeps up and falls away.
Track WindBreath(int variant) {
    Rng rng(810 + static_cast<uint64_t>(variant));
    Track t = Mono();
    const float length = 0.26f + 0.04f * static_cast<float>(variant);
    const int n = static_cast<int>(length * kRate);
    Biquad air;
    for (int i = 0; i < n; ++i) {
        const float s = static_cast<float>(i) / kRate, u = s / length;
        if (i % 64 == 0)
            air.SetBandPass(600 + 1800 * u * (1 - u) * (1 + 0.3f * static_cast<float>(variant)), 1.6f);
        const float env = std::sin(kPi * u) * std::sin(kPi * u);
        t.Add(i, air.Run(rng.Noise()) * env * 2.2f, 0);
    }
    return Finish(t, 0.12f);
}

// Flower: a soft high pluck with a bell's shimmer over it.
Track FlowerBreath(int variant) {
    Rng rng(820 + static_cast<uint64_t>(variant));
    Track t = Mono();
    const float notes[2] = {86, 90};
    Pluck(t, 0, notes[variant % 2], 0.35f, 0.5f, 0, 0.7f, 0.3f, rng);
    Bell(t, static_cast<int64_t>(0.02f * kRate), notes[variant % 2] + 12, 0.12f, 0, 0.3f);
    return Finish(t, 0.1f);
}

// ---------------------------------------------------------------------------------------------
// Music helpers: a song places notes by beat on a circular track.

struct Song {
    Track track;
    float bpm;
    Rng rng;
    Song(int beats, float bpmIn, uint64_t seed)
        : track(Track::Loop(static_cast<int64_t>(std::llround(beats * 60.0 / bpmIn * kRate)))), bpm(bpmIn),
          rng(seed) {}
    int64_t At(float beat) const { return static_cast<int64_t>(std::llround(beat * 60.0 / bpm * kRate)); }
    float Seconds(float beats) const { return beats * 60 / bpm; }
};

// A melody line: pitches (0 a rest) with lengths in beats.
struct Line {
    float midi, beats;
};

template <class Play>
void PlayLine(float startBeat, const std::vector<Line>& line, Play play) {
    float beat = startBeat;
    for (const Line& n : line) {
        if (n.midi > 0) play(beat, n.midi, n.beats);
        beat += n.beats;
    }
}

// ---------------------------------------------------------------------------------------------
// 4 the title theme: calm, D major pentatonic, 72 beats a minute, 24 bars (80 s) that loop.

Track TitleTheme() {
    Song song(96, 72, 11);
    Track dry = Track::Loop(song.track.Frames());
    Track& t = dry;
    Rng& rng = song.rng;
    // Chords by bar, as pitches of the pad (root position, around the middle of the keyboard).
    const std::vector<std::vector<float>> chords = {
        {50, 57, 62, 66}, {47, 54, 59, 62}, {43, 55, 59, 62}, {45, 52, 57, 64}, // D Bm G A
        {50, 57, 62, 66}, {47, 54, 59, 62}, {43, 55, 59, 62}, {45, 52, 57, 61}, // D Bm G A
        {43, 50, 59, 62}, {45, 52, 57, 64}, {42, 54, 57, 61}, {47, 54, 59, 62}, // G A F#m Bm
        {43, 50, 59, 62}, {45, 52, 57, 64}, {47, 54, 59, 62}, {45, 52, 57, 61}, // G A Bm A
    };
    for (int bar = 0; bar < 24; ++bar) {
        const auto& chord = chords[static_cast<size_t>(bar % 16)];
        float b = static_cast<float>(bar * 4);
        // Pad and a low drone on the root.
        for (size_t k = 1; k < chord.size(); ++k)
            Pad(t, song.At(b), chord[k], song.Seconds(4), 0.05f, -0.5f + 0.33f * static_cast<float>(k), 1.2f);
        Pad(t, song.At(b), chord[0] - 12, song.Seconds(4), 0.06f, 0, 0.8f);
        // The zither's broken chord in eighths, its pattern turning every other bar.
        const int pattern[2][8] = {{0, 2, 3, 1, 3, 2, 1, 2}, {0, 1, 2, 3, 2, 3, 1, 2}};
        for (int e = 0; e < 8; ++e) {
            float midi = chord[static_cast<size_t>(pattern[bar % 2][e])] + 12 * (e == 3 || e == 5);
            if (midi < 55) midi += 12;
            float vel = (e == 0 ? 0.2f : e % 2 ? 0.11f : 0.15f) * rng.Range(0.85f, 1.1f);
            Pluck(t, song.At(b + 0.5f * static_cast<float>(e)), midi, 2.0f, vel,
                  0.25f * std::sin(static_cast<float>(e)), 0.25f, 1.6f, rng);
        }
    }
    // The melody: the flute sings A, the zither answers in B, both together in A'.
    const std::vector<Line> a = {
        {69, 2}, {66, 1}, {64, 1}, {62, 1.5f}, {64, 0.5f}, {66, 2}, {71, 2},    {69, 1},
        {66, 1}, {64, 3}, {0, 1},  {69, 1},    {71, 1},    {74, 2}, {71, 1.5f}, {69, 0.5f},
        {66, 2}, {71, 1}, {69, 1}, {66, 1},    {64, 1},    {62, 4},
    };
    const std::vector<Line> b = {
        {74, 2}, {71, 1},    {69, 1},    {71, 1}, {69, 1}, {64, 2}, {66, 1}, {69, 1},
        {76, 2}, {74, 1.5f}, {71, 0.5f}, {66, 2}, {71, 1}, {74, 1}, {76, 1}, {74, 1},
        {76, 3}, {0, 1},     {74, 1},    {71, 1}, {69, 1}, {66, 1}, {64, 2}, {0, 2},
    };
    auto flute = [&](float vel) {
        return [&, vel](float beat, float midi, float beats) {
            Flute(t, song.At(beat), midi, song.Seconds(beats) * 0.95f, vel, 0.15f, rng);
        };
    };
    auto zither = [&](float vel, float shift) {
        return [&, vel, shift](float beat, float midi, float beats) {
            Pluck(t, song.At(beat), midi + shift, std::max(1.5f, song.Seconds(beats) + 1), vel, -0.2f, 0.6f,
                  2.2f, rng);
        };
    };
    PlayLine(0, a, flute(0.16f));
    PlayLine(32, b, zither(0.3f, 12));
    PlayLine(64, a, zither(0.28f, 12));
    PlayLine(64, a, flute(0.09f));
    Reverb hall(0.86f, 0.3f);
    Track out = hall.ProcessLoop(dry, 0.45f).StartEarlier(song.At(0.25f));
    out.Normalise(0.45f);
    return out;
}

// ---------------------------------------------------------------------------------------------
// 5 the fight theme: driving, D minor pentatonic, 132 beats a minute, 32 bars (58 s) that loop.

Track FightTheme() {
    Song song(128, 132, 23);
    Track dry = Track::Loop(song.track.Frames());
    Track& t = dry;
    Rng& rng = song.rng;
    // Roots of the bass by bar within each eight-bar section; B moves to G minor.
    const float rootsA[8] = {38, 38, 34, 36, 38, 38, 34, 36}; // Dm Dm Bb C
    const float rootsB[8] = {43, 34, 36, 38, 43, 34, 36, 38}; // Gm Bb C Dm
    const float thirds[8] = {3, 3, 4, 4, 3, 3, 4, 4};
    for (int bar = 0; bar < 32; ++bar) {
        int section = bar / 8; // 0 groove, 1 lead, 2 flute, 3 call and answer with the build
        bool inB = section == 2;
        float root = inB ? rootsB[bar % 8] : rootsA[bar % 8];
        float third =
            inB ? (bar % 8 == 0 || bar % 8 == 4 || bar % 8 == 3 || bar % 8 == 7 ? 3 : 4) : thirds[bar % 8];
        float b = static_cast<float>(bar * 4);
        // Bass ostinato in eighths.
        const float steps[8] = {0, 0, 12, 0, 7, 0, 10, 12};
        const float accent[8] = {1, 0.55f, 0.8f, 0.6f, 0.9f, 0.55f, 0.75f, 0.7f};
        for (int e = 0; e < 8; ++e)
            Pluck(t, song.At(b + 0.5f * static_cast<float>(e)), root + steps[e], 0.5f, 0.42f * accent[e], 0,
                  0.25f, 0.6f, rng);
        // Low pad on the chord.
        Pad(t, song.At(b), root + 12, song.Seconds(4), 0.035f, -0.4f, 0.3f);
        Pad(t, song.At(b), root + 12 + third, song.Seconds(4), 0.03f, 0.4f, 0.3f);
        Pad(t, song.At(b), root + 19, song.Seconds(4), 0.03f, 0, 0.3f);
        // Drums in sixteenths.
        bool last = bar % 4 == 3;
        for (int s = 0; s < 16; ++s) {
            float at = b + 0.25f * static_cast<float>(s);
            bool big = s == 0 || s == 6 || s == 8 || (section >= 2 && (s == 3 || s == 11)) ||
                       (last && (s == 12 || s == 14 || s == 15));
            if (bar == 31) big = s % 2 == 0 || s >= 12; // the roll back into the top of the loop
            if (big) {
                float vel =
                    (s == 0 ? 0.9f : 0.65f) * (bar == 31 ? 0.5f + 0.5f * static_cast<float>(s) / 15 : 1);
                Taiko(t, song.At(at), vel, s % 2 ? 0.2f : -0.1f, s == 0 ? 68 : 82, rng);
            }
            if (s == 4 || s == 12)
                Shime(t, song.At(at), 0.32f, 0.35f, rng);
            else if (s == 2 || s == 10 || s == 14 || (section == 1 && s == 7))
                Shime(t, song.At(at), 0.1f, 0.35f, rng);
            if (section > 0 || bar >= 4) Shaker(t, song.At(at), s % 2 ? 0.11f : 0.06f, -0.45f, rng);
        }
    }
    const std::vector<Line> lead = {
        {69, 0.5f}, {72, 0.5f}, {74, 1},    {72, 0.5f}, {69, 0.5f}, {67, 1}, {69, 1.5f}, {67, 0.5f}, {65, 1},
        {62, 1},    {69, 0.5f}, {72, 0.5f}, {74, 1},    {77, 1},    {74, 1}, {72, 1.5f}, {69, 0.5f}, {67, 2},
        {69, 0.5f}, {72, 0.5f}, {74, 1},    {72, 0.5f}, {69, 0.5f}, {67, 1}, {69, 1.5f}, {72, 0.5f}, {74, 1},
        {77, 1},    {79, 1},    {77, 0.5f}, {74, 0.5f}, {72, 1},    {69, 1}, {67, 1},    {69, 1},    {62, 2},
    };
    const std::vector<Line> flute = {
        {74, 2}, {79, 2}, {77, 3}, {74, 1}, {79, 1.5f}, {77, 0.5f}, {72, 2}, {74, 3}, {0, 1},  {74, 1},
        {77, 1}, {79, 2}, {81, 2}, {79, 1}, {77, 1},    {79, 2},    {72, 1}, {74, 1}, {74, 4},
    };
    const std::vector<Line> call = {{74, 0.5f}, {77, 0.5f}, {79, 1}, {77, 0.5f}, {74, 0.5f}, {72, 1}};
    const std::vector<Line> answer = {{81, 1.5f}, {79, 0.5f}, {77, 2}};
    auto shamisen = [&](float vel) {
        return [&, vel](float beat, float midi, float beats) {
            Pluck(t, song.At(beat), midi, std::max(0.6f, song.Seconds(beats) + 0.3f), vel, 0.25f, 0.85f, 1.1f,
                  rng);
        };
    };
    auto bamboo = [&](float vel) {
        return [&, vel](float beat, float midi, float beats) {
            Flute(t, song.At(beat), midi, song.Seconds(beats) * 0.92f, vel, -0.15f, rng);
        };
    };
    PlayLine(32, lead, shamisen(0.34f));
    PlayLine(64, flute, bamboo(0.14f));
    // Under the flute the shamisen keeps a quiet riff on the chord.
    for (int bar = 16; bar < 24; ++bar)
        for (int e = 0; e < 4; ++e)
            Pluck(t, song.At(static_cast<float>(bar * 4) + static_cast<float>(e) + 0.5f),
                  rootsB[bar % 8] + 24 + (e % 2 ? 7 : 12), 0.4f, 0.12f, 0.4f, 0.8f, 0.8f, rng);
    for (int k = 0; k < 3; ++k) {
        PlayLine(static_cast<float>(96 + k * 8), call, shamisen(0.32f));
        PlayLine(static_cast<float>(100 + k * 8), answer, bamboo(0.13f));
    }
    Reverb room(0.78f, 0.4f);
    Track out = room.ProcessLoop(dry, 0.28f).StartEarlier(song.At(0.25f));
    out.Normalise(0.55f);
    return out;
}

// ---------------------------------------------------------------------------------------------
// 6 main

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen CONTENT_AUDIO_FOLDER\n");
        return 2;
    }
    std::filesystem::path root = argv[1];
    std::filesystem::create_directories(root / "blood");
    std::filesystem::create_directories(root / "Music");
    int failures = 0;
    auto write = [&](const std::string& name, const Track& t, bool stereo, float quality) {
        std::filesystem::path file = root / (name + ".ogg");
        bool ok = WriteOgg(file, t, stereo, quality);
        if (!ok) ++failures;
        std::printf("%-20s %6.2f s  peak %.2f  %s\n", name.c_str(), static_cast<double>(t.Frames()) / kRate,
                    static_cast<double>(t.Peak()), ok ? "" : "NOT WRITTEN");
    };
    Rng rng(1);
    write("click1", Click(rng), false, 0.4f);
    write("hit", Hit(rng), false, 0.4f);
    write("experience", Experience(), false, 0.4f);
    write("feather", Feather(rng), false, 0.4f);
    write("unlock", Unlock(), false, 0.4f);
    write("playerHitted", PlayerHitted(rng), false, 0.4f);
    for (int v = 1; v <= 4; ++v)
        write("blood/" + std::to_string(v), Blood(v), false, 0.4f);
    write("Music/title", TitleTheme(), true, 0.1f);
    write("Music/fight", FightTheme(), true, 0.1f);
    // After the rest, so that adding them left every earlier file as it was.
    for (const char* folder : {"fire", "wind", "flower"})
        std::filesystem::create_directories(root / folder);
    for (int v = 1; v <= 2; ++v) {
        write("fire/" + std::to_string(v), FireBreath(v), false, 0.4f);
        write("wind/" + std::to_string(v), WindBreath(v), false, 0.4f);
        write("flower/" + std::to_string(v), FlowerBreath(v), false, 0.4f);
    }
    return failures == 0 ? 0 : 1;
}
