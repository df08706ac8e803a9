// The image library of this edition: Qt's readers decode, zimg resamples with a Lanczos filter of
// 3 taps. Every zimg include and call lives in this file.
#include <zimg.h>

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <numbers>
#include <system_error>
#include <thread>
#include <vector>

#include "gallery/thumbnails.h"

namespace orbek {

namespace {

constexpr int LANCZOS_TAPS = 3;
// zimg reads and writes plane rows and its scratch memory on this boundary (AVX-512's; AVX2 needs
// 32) and faults inside its filters on anything less.
constexpr std::size_t ALIGNMENT = 64;

// ---- reading ---------------------------------------------------------------------------------

// Whether a JPEG file reaches its end-of-image marker after its last scan. Qt's reader fills a
// picture cut short with grey and reports success; such a file gives nothing here.
bool jpeg_reaches_its_end(QIODevice& file) {
    enum class State { Marker, Code, LengthHigh, LengthLow, Segment, Scan, ScanFF };
    State state = State::Marker;
    bool scan_follows = false;  // the segment being skipped is a scan's header
    int length = 0;
    qint64 remaining = 0;
    char chunk[65536];
    // After a 0xFF between segments: true at the end-of-image marker.
    auto marker = [&](unsigned char code) {
        if (code == 0xD9) return true;
        if (code == 0xFF) {
            state = State::Code;  // a fill byte
        } else if (code == 0x00 || code == 0x01 || (code >= 0xD0 && code <= 0xD8)) {
            state = State::Marker;  // no length follows
        } else {
            scan_follows = code == 0xDA;
            state = State::LengthHigh;
        }
        return false;
    };
    for (;;) {
        const qint64 n = file.read(chunk, sizeof chunk);
        if (n <= 0) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(chunk);
        const unsigned char* const end = p + n;
        while (p < end) {
            switch (state) {
                case State::Marker:  // stray bytes between segments are skipped, as libjpeg does
                case State::Scan: {  // entropy-coded data holds 0xFF only before 0x00 or a marker
                    const void* ff = std::memchr(p, 0xFF, static_cast<std::size_t>(end - p));
                    if (!ff) {
                        p = end;
                        break;
                    }
                    p = static_cast<const unsigned char*>(ff) + 1;
                    state = state == State::Scan ? State::ScanFF : State::Code;
                    break;
                }
                case State::ScanFF: {
                    const unsigned char code = *p++;
                    if (code == 0x00 || (code >= 0xD0 && code <= 0xD7)) {
                        state = State::Scan;  // a stuffed byte or a restart marker
                    } else if (code != 0xFF && marker(code)) {
                        return true;
                    }
                    break;
                }
                case State::Code:
                    if (marker(*p++)) return true;
                    break;
                case State::LengthHigh:
                    length = *p++ << 8;
                    state = State::LengthLow;
                    break;
                case State::LengthLow:
                    length |= *p++;
                    if (length < 2) return false;
                    remaining = length - 2;
                    state = State::Segment;
                    break;
                case State::Segment: {
                    const qint64 skip = std::min<qint64>(remaining, end - p);
                    p += skip;
                    remaining -= skip;
                    break;
                }
            }
            if (state == State::Segment && remaining == 0)
                state = scan_follows ? State::Scan : State::Marker;
        }
    }
}

// ---- resampling ------------------------------------------------------------------------------

struct AlignedDelete {
    void operator()(unsigned char* p) const { ::operator delete[](p, std::align_val_t{ALIGNMENT}); }
};
using AlignedBytes = std::unique_ptr<unsigned char[], AlignedDelete>;

AlignedBytes aligned_bytes(std::size_t size) {
    return AlignedBytes(static_cast<unsigned char*>(
        ::operator new[](std::max<std::size_t>(size, 1), std::align_val_t{ALIGNMENT})));
}

struct GraphDelete {
    void operator()(zimg_filter_graph* graph) const { zimg_filter_graph_free(graph); }
};
using Graph = std::unique_ptr<zimg_filter_graph, GraphDelete>;

// Planar RGB, with alpha as a fourth plane: between two such formats zimg changes only the size.
zimg_image_format planar_format(int w, int h, zimg_pixel_type_e type, bool alpha) {
    zimg_image_format format;
    zimg_image_format_default(&format, ZIMG_API_VERSION);
    format.width = static_cast<unsigned>(w);
    format.height = static_cast<unsigned>(h);
    format.pixel_type = type;
    format.color_family = ZIMG_COLOR_RGB;
    format.depth = type == ZIMG_PIXEL_BYTE ? 8 : 32;
    format.pixel_range = ZIMG_RANGE_FULL;
    // The colour planes come multiplied by alpha already, so zimg filters all four alike.
    format.alpha = alpha ? ZIMG_ALPHA_PREMULTIPLIED : ZIMG_ALPHA_NONE;
    return format;
}

Graph lanczos_graph(const zimg_image_format& from, const zimg_image_format& to) {
    zimg_graph_builder_params params;
    zimg_graph_builder_params_default(&params, ZIMG_API_VERSION);
    params.resample_filter = ZIMG_RESIZE_LANCZOS;
    params.filter_param_a = LANCZOS_TAPS;
    return Graph(zimg_filter_graph_build(&from, &to, &params));
}

// The output's rows are split into bands, one graph each, that run side by side where the machine
// has a second core: the filter is most of what a thumbnail costs beyond its decoding.
constexpr int MAX_BANDS = 2;
// Below this many source pixels a second thread costs more than it saves.
constexpr long long BANDED_PIXELS = 512LL * 512;

// The graph of one band, rows [first, first + rows) of zimg's output, and what it asks of its
// caller.
struct BandGraph {
    int first = 0, rows = 0;
    Graph graph;
    std::size_t tmp_size = 0;
    unsigned in_lines = 0, out_lines = 0;
};

// The graphs of one size. The last ones built are kept for the next picture of the same size:
// building costs about as much as running (the weights take thousands of sines), and a gallery's
// thumbnails mostly share one size.
struct Graphs {
    int w = 0, h = 0, zw = 0, zh = 0;
    bool alpha = false;
    int bands = 0;
    BandGraph band[MAX_BANDS];
};

bool build_band(BandGraph& band, int w, int h, int zw, int zh, bool alpha) {
    zimg_image_format from = planar_format(w, h, alpha ? ZIMG_PIXEL_FLOAT : ZIMG_PIXEL_BYTE, alpha);
    // The band's share of the source, so that every output row keeps its place on the source;
    // zimg still reads the rows around the share, and mirrors only at the picture's edges.
    from.active_region.top = static_cast<double>(h) * band.first / zh;
    from.active_region.height = static_cast<double>(h) * band.rows / zh;
    band.graph = lanczos_graph(from, planar_format(zw, band.rows, ZIMG_PIXEL_FLOAT, alpha));
    return band.graph &&
           zimg_filter_graph_get_tmp_size(band.graph.get(), &band.tmp_size) == ZIMG_ERROR_SUCCESS &&
           zimg_filter_graph_get_input_buffering(band.graph.get(), &band.in_lines) ==
               ZIMG_ERROR_SUCCESS &&
           zimg_filter_graph_get_output_buffering(band.graph.get(), &band.out_lines) ==
               ZIMG_ERROR_SUCCESS;
}

const Graphs* graphs_for(int w, int h, int zw, int zh, bool alpha, int bands) {
    thread_local Graphs last;
    if (last.bands == bands && last.w == w && last.h == h && last.zw == zw && last.zh == zh &&
        last.alpha == alpha)
        return &last;
    last.bands = 0;
    for (BandGraph& band : last.band) band.graph.reset();
    for (int b = 0; b < bands; ++b) {
        BandGraph& band = last.band[b];
        band.first = zh * b / bands;
        band.rows = zh * (b + 1) / bands - band.first;
        if (!build_band(band, w, h, zw, zh, alpha)) return nullptr;
    }
    last.w = w;
    last.h = h;
    last.zw = zw;
    last.zh = zh;
    last.alpha = alpha;
    last.bands = bands;
    return &last;
}

// Rows of up to four planes that zimg reads or writes: a ring of as many rows as its filters need
// at once (or the whole height), each row on the alignment.
struct Planes {
    AlignedBytes memory;
    unsigned char* plane[4] = {};
    std::ptrdiff_t stride = 0;
    unsigned mask = 0;

    void allocate(unsigned lines, int count, int w, int h, std::size_t pixel_size) {
        mask = zimg_select_buffer_mask(lines);
        const std::size_t height = static_cast<std::size_t>(h);
        const std::size_t rows =
            mask == ZIMG_BUFFER_MAX ? height : std::min(static_cast<std::size_t>(mask) + 1, height);
        const std::size_t row_size =
            (static_cast<std::size_t>(w) * pixel_size + ALIGNMENT - 1) / ALIGNMENT * ALIGNMENT;
        memory = aligned_bytes(row_size * rows * static_cast<std::size_t>(count));
        stride = static_cast<std::ptrdiff_t>(row_size);
        for (int p = 0; p < count; ++p)
            plane[p] = memory.get() + row_size * rows * static_cast<std::size_t>(p);
    }

    template <class T>
    T* row(int p, unsigned i) const {
        return reinterpret_cast<T*>(plane[p] + static_cast<std::ptrdiff_t>(i & mask) * stride);
    }
};

double lanczos(double x) {
    auto sinc = [](double t) {
        return t == 0.0 ? 1.0 : std::sin(std::numbers::pi * t) / (std::numbers::pi * t);
    };
    return std::abs(x) < LANCZOS_TAPS ? sinc(x) * sinc(x / LANCZOS_TAPS) : 0.0;
}

// Lanczos weights of a side that shrinks to so few pixels that zimg refuses it (its filter would
// be as wide as the picture), made as zimg makes its own: output pixel k centred on the input at
// (k + 0.5) * n_in / n_out, the filter widened by the reduction, the weights summing to 1, the
// picture mirrored at its edges (again and again where the filter is wider still). n_out rows of
// n_in weights.
std::vector<double> lanczos_weights(int n_in, int n_out) {
    std::vector<double> weights(static_cast<std::size_t>(n_in) * n_out, 0.0);
    const double scale = static_cast<double>(n_out) / n_in;
    const double step = std::min(scale, 1.0);
    const double support = LANCZOS_TAPS / step;
    const long long period = 2LL * n_in;
    for (int k = 0; k < n_out; ++k) {
        const double centre = (k + 0.5) / scale;
        double* row = &weights[static_cast<std::size_t>(k) * n_in];
        double total = 0.0;
        const auto first = static_cast<long long>(std::floor(centre - support - 0.5));
        const auto last = static_cast<long long>(std::ceil(centre + support));
        for (long long j = first; j <= last; ++j) {
            const double weight = lanczos((static_cast<double>(j) + 0.5 - centre) * step);
            if (weight == 0.0) continue;
            long long m = j % period;
            if (m < 0) m += period;
            row[m < n_in ? m : period - 1 - m] += weight;
            total += weight;
        }
        for (int j = 0; j < n_in; ++j) row[j] /= total;
    }
    return weights;
}

unsigned char level(double v) {
    return static_cast<unsigned char>(std::clamp(v, 0.0, 1.0) * 255.0 + 0.5);
}

// One RGBA pixel of the result from resampled values; a picture with transparency was resampled
// premultiplied and is divided by its alpha again.
void put_pixel(unsigned char* px, double r, double g, double b, double a, bool alpha) {
    if (!alpha) {
        px[0] = level(r);
        px[1] = level(g);
        px[2] = level(b);
        px[3] = 255;
        return;
    }
    px[3] = level(a);
    if (px[3] == 0) {
        px[0] = px[1] = px[2] = 0;
        return;
    }
    px[0] = level(r / a);
    px[1] = level(g / a);
    px[2] = level(b / a);
}

struct Resampling {
    const unsigned char* source = nullptr;  // Format_RGB32, or Format_ARGB32 with transparency
    qsizetype source_stride = 0;
    unsigned char* result = nullptr;  // Format_RGBA8888
    qsizetype result_stride = 0;
    bool alpha = false;
    int w = 0, h = 0;                     // the source's size
    int tw = 0, th = 0;                   // the result's size
    bool thin_x = false, thin_y = false;  // sides resampled here, not by zimg (one band then)
    std::vector<double> wx, wy;           // their weights (lanczos_weights)
    std::vector<double> sums;  // with a thin side: the result's channels, summed row by row
};

// One graph's run: its own rings of rows, the same source and result (the bands write apart).
struct Band {
    const Resampling* r = nullptr;
    Resampling* thin = nullptr;  // for the sums, with a thin side
    const BandGraph* graph = nullptr;
    Planes in, out;
};

// zimg asks for source rows as its filters reach them: each is split into planes in place, byte
// planes for an opaque picture and premultiplied float planes for one with transparency.
int unpack_rows(void* user, unsigned i, unsigned left, unsigned right) {
    const Band& band = *static_cast<const Band*>(user);
    const Resampling& r = *band.r;
    const auto* line = reinterpret_cast<const QRgb*>(r.source + r.source_stride * i);
    if (r.alpha) {
        float* red = band.in.row<float>(0, i);
        float* green = band.in.row<float>(1, i);
        float* blue = band.in.row<float>(2, i);
        float* alpha = band.in.row<float>(3, i);
        for (unsigned x = left; x < right; ++x) {
            const QRgb p = line[x];
            const float k = static_cast<float>(qAlpha(p)) * (1.0f / (255.0f * 255.0f));
            red[x] = static_cast<float>(qRed(p)) * k;
            green[x] = static_cast<float>(qGreen(p)) * k;
            blue[x] = static_cast<float>(qBlue(p)) * k;
            alpha[x] = static_cast<float>(qAlpha(p)) * (1.0f / 255.0f);
        }
    } else {
        unsigned char* red = band.in.row<unsigned char>(0, i);
        unsigned char* green = band.in.row<unsigned char>(1, i);
        unsigned char* blue = band.in.row<unsigned char>(2, i);
        for (unsigned x = left; x < right; ++x) {
            const QRgb p = line[x];
            red[x] = static_cast<unsigned char>(qRed(p));
            green[x] = static_cast<unsigned char>(qGreen(p));
            blue[x] = static_cast<unsigned char>(qBlue(p));
        }
    }
    return 0;
}

// zimg hands over each row it finished (as floats): straight into the result, or with a thin side
// added into the sums of the result's rows and columns it weighs in.
int pack_rows(void* user, unsigned i, unsigned left, unsigned right) {
    const Band& band = *static_cast<const Band*>(user);
    const Resampling& r = *band.r;
    const float* channel[4] = {band.out.row<float>(0, i), band.out.row<float>(1, i),
                               band.out.row<float>(2, i),
                               r.alpha ? band.out.row<float>(3, i) : nullptr};
    auto value = [&](int c, unsigned x) { return channel[c] ? channel[c][x] : 1.0f; };
    const unsigned row = static_cast<unsigned>(band.graph->first) + i;  // of zimg's output
    if (!band.thin) {
        unsigned char* line = r.result + r.result_stride * row;
        for (unsigned x = left; x < right; ++x)
            put_pixel(line + 4 * x, value(0, x), value(1, x), value(2, x), value(3, x), r.alpha);
        return 0;
    }
    Resampling& t = *band.thin;
    for (int ky = 0; ky < (t.thin_y ? t.th : 1); ++ky) {
        const int y = t.thin_y ? ky : static_cast<int>(row);
        const double wy = t.thin_y ? t.wy[static_cast<std::size_t>(ky) * t.h + row] : 1.0;
        if (wy == 0.0) continue;
        double* sums = &t.sums[static_cast<std::size_t>(y) * t.tw * 4];
        for (unsigned x = left; x < right; ++x) {
            for (int kx = 0; kx < (t.thin_x ? t.tw : 1); ++kx) {
                const std::size_t column = t.thin_x ? static_cast<std::size_t>(kx) : x;
                const double weight =
                    t.thin_x ? wy * t.wx[static_cast<std::size_t>(kx) * t.w + x] : wy;
                for (int c = 0; c < 4; ++c) sums[column * 4 + c] += weight * value(c, x);
            }
        }
    }
    return 0;
}

// Runs one band's graph; false if it failed or memory ran out (never throws: it may run on a
// thread of its own).
bool run_band(Band& band) noexcept {
    try {
        const Resampling& r = *band.r;
        const BandGraph& g = *band.graph;
        const int planes = r.alpha ? 4 : 3;
        const int zw = r.thin_x ? r.w : r.tw;
        band.in.allocate(g.in_lines, planes, r.w, r.h, r.alpha ? sizeof(float) : 1);
        band.out.allocate(g.out_lines, planes, zw, g.rows, sizeof(float));
        const AlignedBytes tmp = aligned_bytes(g.tmp_size);
        zimg_image_buffer_const src{};
        zimg_image_buffer dst{};
        src.version = dst.version = ZIMG_API_VERSION;
        for (int p = 0; p < planes; ++p) {
            src.plane[p].data = band.in.plane[p];
            src.plane[p].stride = band.in.stride;
            src.plane[p].mask = band.in.mask;
            dst.plane[p].data = band.out.plane[p];
            dst.plane[p].stride = band.out.stride;
            dst.plane[p].mask = band.out.mask;
        }
        return zimg_filter_graph_process(g.graph.get(), &src, &dst, tmp.get(), unpack_rows, &band,
                                         pack_rows, &band) == ZIMG_ERROR_SUCCESS;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

std::optional<QImage> resample(const QImage& decoded, int tw, int th) {
    Resampling r;
    r.alpha = decoded.hasAlphaChannel();
    const QImage source =
        decoded.convertToFormat(r.alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    QImage result(tw, th, QImage::Format_RGBA8888);
    if (source.isNull() || result.isNull()) return std::nullopt;
    // Raw rows, taken once: the bands must not call the images' own row accessors side by side.
    r.source = source.constBits();
    r.source_stride = source.bytesPerLine();
    r.result = result.bits();
    r.result_stride = result.bytesPerLine();
    r.w = source.width();
    r.h = source.height();
    r.tw = tw;
    r.th = th;
    r.thin_x = tw < r.w && tw <= LANCZOS_TAPS;
    r.thin_y = th < r.h && th <= LANCZOS_TAPS;
    const bool thin = r.thin_x || r.thin_y;
    const int zw = r.thin_x ? r.w : tw;
    const int zh = r.thin_y ? r.h : th;
    if (r.thin_x) r.wx = lanczos_weights(r.w, tw);
    if (r.thin_y) r.wy = lanczos_weights(r.h, th);
    if (thin) r.sums.assign(static_cast<std::size_t>(tw) * th * 4, 0.0);

    // Two bands of at least 4 rows each (zimg's filter must be narrower than a band's share).
    const int count = !thin && zh >= 8 && static_cast<long long>(r.w) * r.h >= BANDED_PIXELS &&
                              std::thread::hardware_concurrency() > 1
                          ? 2
                          : 1;
    const Graphs* graphs = graphs_for(r.w, r.h, zw, zh, r.alpha, count);
    if (!graphs) return std::nullopt;
    Band bands[MAX_BANDS];
    bool done[MAX_BANDS] = {};
    for (int b = 0; b < count; ++b) {
        bands[b].r = &r;
        bands[b].thin = thin ? &r : nullptr;
        bands[b].graph = &graphs->band[b];
    }
    std::thread helper;
    if (count > 1) {
        try {
            helper = std::thread([&] { done[1] = run_band(bands[1]); });
        } catch (const std::system_error&) {
            // No thread to be had: the second band runs after the first.
        }
    }
    done[0] = run_band(bands[0]);
    if (helper.joinable())
        helper.join();
    else if (count > 1)
        done[1] = run_band(bands[1]);
    for (int b = 0; b < count; ++b)
        if (!done[b]) return std::nullopt;

    if (thin) {
        for (int y = 0; y < th; ++y) {
            unsigned char* line = r.result + r.result_stride * y;
            const double* sums = &r.sums[static_cast<std::size_t>(y) * tw * 4];
            for (int x = 0; x < tw; ++x, sums += 4)
                put_pixel(line + 4 * x, sums[0], sums[1], sums[2], sums[3], r.alpha);
        }
    }
    return result;
}

}  // namespace

bool init_imaging() {
    // zimg needs no set-up: that it builds a small graph shows it works on this machine.
    const Graph graph = lanczos_graph(planar_format(16, 16, ZIMG_PIXEL_BYTE, false),
                                      planar_format(8, 8, ZIMG_PIXEL_FLOAT, false));
    std::size_t tmp_size = 0;
    return graph && zimg_filter_graph_get_tmp_size(graph.get(), &tmp_size) == ZIMG_ERROR_SUCCESS;
}

std::optional<QImage> decode_and_scale_with_image_library(const QString& path, int maxw, int maxh) {
    try {
        // Only a regular file is opened: a pipe or a device would block or never end.
        if (!QFileInfo(path).isFile()) return std::nullopt;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        // From the open file, by its content: the reader never tries other names or suffixes.
        QImageReader reader(&file);
        const QImage image = reader.read();
        if (image.isNull()) return std::nullopt;
        if (!file.seek(0)) return std::nullopt;
        if (file.peek(2) == QByteArrayLiteral("\xFF\xD8") && !jpeg_reaches_its_end(file))
            return std::nullopt;

        const auto [tw, th] = _scale_tuple(image.width(), image.height(), maxw, maxh);
        if (tw == image.width() && th == image.height()) {
            QImage out = image.convertToFormat(QImage::Format_RGBA8888);
            if (out.isNull()) return std::nullopt;
            return out;
        }
        return resample(image, tw, th);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

}  // namespace orbek
