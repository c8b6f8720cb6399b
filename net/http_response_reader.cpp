#include "net/http_response_reader.h"

#include <QList>
#include <optional>

namespace {

// A chunk-size line: up to eight hex digits with room for extensions.
constexpr qsizetype MAX_CHUNK_LINE = 256;
constexpr int HEX_DIGITS_AT_MOST = 8;

// The end of the blank line that closes a block of lines starting at `from`, or -1. Lines may end
// in CR LF or LF alone.
qsizetype end_of_block(const QByteArray& bytes, qsizetype from) {
    for (qsizetype i = bytes.indexOf('\n', from); i >= 0; i = bytes.indexOf('\n', i + 1)) {
        const qsizetype next = i + 1;
        if (next < bytes.size() && bytes[next] == '\n')
            return next + 1;
        if (next + 1 < bytes.size() && bytes[next] == '\r' && bytes[next + 1] == '\n')
            return next + 2;
    }
    return -1;
}

QByteArray without_cr(QByteArray line) {
    if (line.endsWith('\r'))
        line.chop(1);
    return line;
}

bool all_digits(const QByteArray& text, int base) {
    if (text.isEmpty())
        return false;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        const bool hex = (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (!digit && !(base == 16 && hex))
            return false;
    }
    return true;
}

// The status code of an HTTP/1.0 or HTTP/1.1 status line, or -1.
int status_code(const QByteArray& line) {
    constexpr qsizetype CODE_AT = 9; // after "HTTP/1.x "
    constexpr qsizetype CODE_DIGITS = 3;
    if (!line.startsWith("HTTP/1.0 ") && !line.startsWith("HTTP/1.1 "))
        return -1;
    const QByteArray code = line.mid(CODE_AT, CODE_DIGITS);
    if (code.size() != CODE_DIGITS || !all_digits(code, 10))
        return -1;
    if (line.size() > CODE_AT + CODE_DIGITS && line[CODE_AT + CODE_DIGITS] != ' ')
        return -1;
    return code.toInt();
}

// An answer before the final one, which carries no body: any 1xx but 101, whose switch of
// protocol was never asked for.
bool is_interim(int status) {
    return status >= 100 && status <= 199 && status != 101;
}

// The header lines with their obsolete folds undone: a line that starts with a space or a tab
// goes on with the field before it, and the fold becomes one space. Nothing when there is no
// field to go on with.
std::optional<QList<QByteArray>> unfolded_fields(const QList<QByteArray>& lines) {
    QList<QByteArray> fields;
    for (const QByteArray& raw : lines) {
        const QByteArray line = without_cr(raw);
        if (line.isEmpty())
            continue;
        if (line[0] == ' ' || line[0] == '\t') {
            if (fields.isEmpty())
                return std::nullopt;
            fields.last() = fields.last().trimmed() + ' ' + line.trimmed();
            continue;
        }
        fields.append(line);
    }
    return fields;
}

} // namespace

HttpResponseReader::HttpResponseReader(qsizetype max_head_bytes, qsizetype max_body_bytes,
                                       Request request)
    : max_head_bytes_(max_head_bytes), max_body_bytes_(max_body_bytes), request_(request) {}

HttpResponseReader::State HttpResponseReader::feed(QByteArrayView bytes) {
    if (state_ != State::Reading)
        return state_;
    pending_.append(bytes);
    State state = State::Reading;
    // Each step reads something through or asks for more bytes.
    qsizetype before = -1;
    while (state == State::Reading && pending_.size() != before) {
        before = pending_.size();
        state = step();
    }
    return state;
}

HttpResponseReader::State HttpResponseReader::end_of_stream() {
    if (state_ != State::Reading)
        return state_;
    // Only a body without a length or chunks ends with the connection.
    if (stage_ == Stage::Body && length_ < 0)
        return complete();
    return fail();
}

HttpResponseReader::State HttpResponseReader::step() {
    switch (stage_) {
    case Stage::Head:
        return read_head();
    case Stage::Body:
        return read_body();
    case Stage::ChunkSize:
        return read_chunk_size();
    case Stage::ChunkData:
        return read_chunk_data();
    case Stage::ChunkEnd:
        return read_chunk_end();
    case Stage::Trailer:
        return read_trailer();
    }
    return fail();
}

HttpResponseReader::State HttpResponseReader::read_head() {
    // Interim answers count toward the limit of the head.
    const qsizetype room = max_head_bytes_ - head_bytes_read_;
    const qsizetype end = end_of_block(pending_, 0);
    if (end < 0)
        return pending_.size() > room ? fail() : State::Reading;
    if (end > room)
        return fail();
    const QList<QByteArray> lines = pending_.left(end).split('\n');
    pending_.remove(0, end);
    head_bytes_read_ += end;

    const int status = status_code(without_cr(lines[0]));
    if (is_interim(status))
        return State::Reading;
    if (status != 200)
        return fail();
    // The tunnel is open, and its first bytes are the client's: a length named is ignored.
    if (request_ == Request::Connect)
        return pending_.isEmpty() ? complete() : fail();
    const std::optional<QList<QByteArray>> fields = unfolded_fields(lines.mid(1));
    if (!fields)
        return fail();

    bool chunked = false;
    for (const QByteArray& line : *fields) {
        const qsizetype colon = line.indexOf(':');
        // Lines without a name are refused, not guessed at.
        if (colon <= 0)
            return fail();
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-length") {
            // Up to 18 digits fit a qint64; longer ones are too large anyway.
            if (!all_digits(value, 10) || value.size() > 18)
                return fail();
            const qint64 length = value.toLongLong();
            if ((length_ >= 0 && length != length_) || length > max_body_bytes_)
                return fail();
            length_ = length;
        } else if (name == "transfer-encoding") {
            if (value.toLower() != "chunked")
                return fail();
            chunked = true;
        } else if (name == "content-encoding") {
            // Only the plain bytes were asked for.
            if (value.toLower() != "identity")
                return fail();
        }
    }
    if (chunked && length_ >= 0)
        return fail();
    stage_ = chunked ? Stage::ChunkSize : Stage::Body;
    return length_ == 0 ? complete() : State::Reading;
}

HttpResponseReader::State HttpResponseReader::read_body() {
    if (length_ >= 0) {
        body_.append(pending_.left(length_ - body_.size()));
        pending_.clear();
        return body_.size() == length_ ? complete() : State::Reading;
    }
    body_.append(pending_);
    pending_.clear();
    return body_.size() > max_body_bytes_ ? fail() : State::Reading;
}

HttpResponseReader::State HttpResponseReader::read_chunk_size() {
    const qsizetype end = pending_.indexOf('\n');
    if (end < 0)
        return pending_.size() > MAX_CHUNK_LINE ? fail() : State::Reading;
    if (end > MAX_CHUNK_LINE)
        return fail();
    QByteArray line = without_cr(pending_.left(end));
    pending_.remove(0, end + 1);
    if (const qsizetype extension = line.indexOf(';'); extension >= 0)
        line.truncate(extension);
    line = line.trimmed();
    if (!all_digits(line, 16) || line.size() > HEX_DIGITS_AT_MOST)
        return fail();
    chunk_left_ = line.toLongLong(nullptr, 16);
    if (body_.size() + chunk_left_ > max_body_bytes_)
        return fail();
    stage_ = chunk_left_ == 0 ? Stage::Trailer : Stage::ChunkData;
    return State::Reading;
}

HttpResponseReader::State HttpResponseReader::read_chunk_data() {
    const qsizetype taken = qMin<qint64>(chunk_left_, pending_.size());
    body_.append(pending_.left(taken));
    pending_.remove(0, taken);
    chunk_left_ -= taken;
    if (chunk_left_ == 0)
        stage_ = Stage::ChunkEnd;
    return State::Reading;
}

HttpResponseReader::State HttpResponseReader::read_chunk_end() {
    if (pending_.startsWith("\r\n"))
        pending_.remove(0, 2);
    else if (pending_.startsWith('\n'))
        pending_.remove(0, 1);
    else if (pending_.isEmpty() || pending_ == "\r")
        return State::Reading;
    else
        return fail();
    stage_ = Stage::ChunkSize;
    return State::Reading;
}

HttpResponseReader::State HttpResponseReader::read_trailer() {
    if (pending_.startsWith("\r\n") || pending_.startsWith('\n'))
        return complete();
    const qsizetype end = end_of_block(pending_, 0);
    if (end < 0)
        return pending_.size() > max_head_bytes_ ? fail() : State::Reading;
    return end > max_head_bytes_ ? fail() : complete();
}

HttpResponseReader::State HttpResponseReader::fail() {
    state_ = State::Failed;
    pending_.clear();
    body_.clear();
    return state_;
}

HttpResponseReader::State HttpResponseReader::complete() {
    state_ = State::Complete;
    pending_.clear();
    return state_;
}
