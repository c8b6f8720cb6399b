#pragma once

#include <QByteArray>
#include <QByteArrayView>

// Reads the answer to one HTTP/1.x request as its bytes arrive, held to fixed limits: only a 200
// answer is complete, after a head (status line and header lines) of at most `max_head_bytes`,
// interim 1xx answers before it included. The answer to a GET is complete with its body of at
// most `max_body_bytes`; the answer to a proxy's CONNECT with its head, which opens the tunnel.
// Anything else fails as soon as it shows, so that what the reader holds never grows past its
// limits.
class HttpResponseReader {
  public:
    enum class State { Reading, Complete, Failed };
    enum class Request { Get, Connect };

    HttpResponseReader(qsizetype max_head_bytes, qsizetype max_body_bytes,
                       Request request = Request::Get);

    State feed(QByteArrayView bytes);
    // The server closed the connection: the end of a body without a length, or a failure.
    State end_of_stream();

    State state() const { return state_; }
    // The body once complete; empty before and after a failure.
    QByteArray body() const { return state_ == State::Complete ? body_ : QByteArray(); }
    // The bytes kept: those not yet read through, and the body so far.
    qsizetype bytes_held() const { return pending_.size() + body_.size(); }

  private:
    enum class Stage { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailer };

    State step();
    State read_head();
    State read_body();
    State read_chunk_size();
    State read_chunk_data();
    State read_chunk_end();
    State read_trailer();
    State fail();
    State complete();

    qsizetype max_head_bytes_;
    qsizetype max_body_bytes_;
    Request request_;
    State state_ = State::Reading;
    Stage stage_ = Stage::Head;
    qsizetype head_bytes_read_ = 0; // of interim answers
    QByteArray pending_;            // received, not read through yet
    QByteArray body_;
    qint64 length_ = -1; // the announced body length, or -1 when none
    qint64 chunk_left_ = 0;
};
