/*
 * Feeds literal HTTP answers to the response reader under small limits and compares the state and
 * body it ends with. Each table row holds one answer and its expected end. Ordinary answers go
 * through twice, in one piece and then a byte at a time, with a fresh reader for each pass; the
 * end of the stream is signalled just for the rows that ask for it. Answers to CONNECT go through
 * once, in one piece, with no room for a body.
 */
#include "net/http_response_reader.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

namespace {

using State = HttpResponseReader::State;

// Covers the status line, the header lines, their line ends and the blank line. HeadAtTheLimit has
// 17 + 19 + 26 + 2 = 64 bytes and passes; one more digit in its X header makes 65 and fails.
// LengthAndChunks leaves out the reason after 200, which keeps its head at 63 bytes: with " OK" it
// would have 66, and this limit would decide the row.
constexpr qsizetype MAX_HEAD = 64;
// Counts body bytes without the chunk framing: ChunksAtTheLimit brings 4 + 4 = 8 and passes,
// ChunksBeyondTheLimit 8 + 1 = 9 and fails. An announced length is held against it before the body
// comes: LengthAboveLimit announces 9, sends no body byte and fails with the connection still
// open.
constexpr qsizetype MAX_BODY = 8;

struct ReadCase {
    const char* name;
    QByteArray answer;
    bool closed; // the server closes after the answer
    // Expected once the whole answer is fed and, where closed is set, the end of the stream is
    // signalled.
    State state;
    // Empty in every row that does not end Complete: NotClosedYet has sent one body byte, yet
    // expects nothing while the state is Reading. LengthZero is Complete and empty too, so the
    // body alone does not tell success from failure.
    QByteArray body;
};

// With neither a length nor chunks, the close is what completes a body: ToTheClose is Complete
// because closed is set, while NotClosedYet stays Reading. With a length or chunks, a close before
// the announced end is a failure, as in LengthCutShort and ChunksClosedBeforeTheLast.
// SeveralInterim fills the shared head limit exactly, with four heads of 16 bytes.
const ReadCase READS[] = {
    {"Length", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n2.9", false, State::Complete, "2.9"},
    {"LengthBytesAfterIgnored", "HTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n29", false,
     State::Complete, "2"},
    {"LengthZero", "HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n", false, State::Complete, ""},
    {"LengthCutShort", "HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\n2", true, State::Failed, ""},
    {"LengthAboveLimit", "HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\n", false, State::Failed, ""},
    {"LengthNotANumber", "HTTP/1.1 200 OK\r\nContent-Length: -1\r\n\r\n", false, State::Failed, ""},
    {"TwoLengths", "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\n55", false,
     State::Failed, ""},
    {"LengthAndChunks",
     "HTTP/1.1 200\r\nContent-Length: 1\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n5\r\n0\r\n\r\n",
     false, State::Failed, ""},
    {"LengthNameInCapitals", "HTTP/1.0 200 OK\r\nCONTENT-LENGTH:1\r\n\r\n7", false, State::Complete,
     "7"},
    {"ToTheClose", "HTTP/1.0 200 OK\r\n\r\n12345678", true, State::Complete, "12345678"},
    {"ToTheCloseAboveLimit", "HTTP/1.0 200 OK\r\n\r\n123456789", true, State::Failed, ""},
    {"NotClosedYet", "HTTP/1.0 200 OK\r\n\r\n1", false, State::Reading, ""},
    {"Chunks",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n3\r\n2\r\n.5\r\n0\r\n\r\n", false,
     State::Complete, "3.5"},
    {"ChunksNamedInCapitals",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: Chunked\r\n\r\n3\r\n2.5\r\n0\r\n\r\n", false,
     State::Complete, "2.5"},
    {"ChunksAtTheLimit",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n4\r\n1234\r\n4\r\n"
     "5678\r\n0\r\n\r\n",
     false, State::Complete, "12345678"},
    {"ChunksBeyondTheLimit",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n8\r\n12345678"
     "\r\n1\r\n9\r\n",
     false, State::Failed, ""},
    {"ChunkWithoutItsLineEnd", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n12\r\n",
     false, State::Failed, ""},
    {"ChunkCutShort", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n5\r\n12", true,
     State::Failed, ""},
    {"ChunkSizeNotHex", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nz\r\n1\r\n0\r\n\r\n",
     false, State::Failed, ""},
    {"ChunkExtensionAndTrailer",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n2;note=x\r\n6.\r\n0\r\nX-Trailer: "
     "1\r\n\r\n",
     false, State::Complete, "6."},
    {"ChunksClosedBeforeTheLast", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n1\r\n1\r\n",
     true, State::Failed, ""},
    {"HugeChunkSize", "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nffffffffffffffff\r\n",
     false, State::Failed, ""},
    {"OtherTransferCoding", "HTTP/1.1 200 OK\r\nTransfer-Encoding: gzip\r\n\r\n", false,
     State::Failed, ""},
    {"Compressed", "HTTP/1.1 200 OK\r\nContent-Encoding: gzip\r\nContent-Length: 1\r\n\r\n5", false,
     State::Failed, ""},
    {"LineEndsWithoutCr", "HTTP/1.1 200 OK\nContent-Length: 1\n\n4", false, State::Complete, "4"},
    {"HeadAtTheLimit", "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nX: 123456789012345678901\r\n\r\n5",
     false, State::Complete, "5"},
    {"HeadBeyondTheLimit",
     "HTTP/1.1 200 OK\r\nContent-Length: 1\r\nX: 1234567890123456789012\r\n\r\n5", false,
     State::Failed, ""},
    {"HeadWithoutEnd", "HTTP/1.1 200 OK\r\nX: " + QByteArray(MAX_HEAD, 'x'), false, State::Failed,
     ""},
    // An obsolete fold is one space.
    {"FoldedHeader", "HTTP/1.1 200 OK\r\nX: 1\r\n 2\r\nContent-Length: 1\r\n\r\n5", false,
     State::Complete, "5"},
    {"FoldedWithATab", "HTTP/1.1 200 OK\r\nX: 1\r\n\t 2\r\nContent-Length: 1\r\n\r\n5", false,
     State::Complete, "5"},
    {"FoldedLength", "HTTP/1.1 200 OK\r\nContent-Length:\r\n 1\r\n\r\n5", false, State::Complete,
     "5"},
    {"FoldedLengthTwice", "HTTP/1.1 200 OK\r\nContent-Length:\r\n 1\r\n 2\r\n\r\n5", false,
     State::Failed, ""},
    {"FoldedChunked",
     "HTTP/1.1 200 OK\r\nTransfer-Encoding:\r\n\tchunked\r\n\r\n1\r\n7\r\n0\r\n\r\n", false,
     State::Complete, "7"},
    {"FoldWithoutAField", "HTTP/1.1 200 OK\r\n X: 1\r\nContent-Length: 1\r\n\r\n5", false,
     State::Failed, ""},
    {"HeaderWithoutName", "HTTP/1.1 200 OK\r\n: 1\r\nContent-Length: 1\r\n\r\n5", false,
     State::Failed, ""},
    {"NotFound", "HTTP/1.1 404 Not Found\r\nContent-Length: 1\r\n\r\n5", false, State::Failed, ""},
    {"ServerError", "HTTP/1.1 500 Oops\r\nContent-Length: 1\r\n\r\n7", false, State::Failed, ""},
    {"NoContent", "HTTP/1.1 204 No Content\r\n\r\n", true, State::Failed, ""},
    {"StatusOfFourDigits", "HTTP/1.1 2000 OK\r\nContent-Length: 1\r\n\r\n5", false, State::Failed,
     ""},
    // Interim answers come before the final one and have no body.
    {"Continue", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length: 1\r\n\r\n5",
     false, State::Complete, "5"},
    {"EarlyHints", "HTTP/1.1 103\r\nLink: </a>\r\n\r\nHTTP/1.1 200\r\nContent-Length: 1\r\n\r\n5",
     false, State::Complete, "5"},
    {"SeveralInterim",
     "HTTP/1.1 100\r\n\r\nHTTP/1.1 102\r\n\r\nHTTP/1.1 103\r\n\r\nHTTP/1.1 200\r\n\r\n12", true,
     State::Complete, "12"},
    {"InterimOnly", "HTTP/1.1 100 Continue\r\n\r\n", true, State::Failed, ""},
    {"InterimThenNotFound",
     "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 404 Not Found\r\nContent-Length: 1\r\n\r\n5", false,
     State::Failed, ""},
    {"SwitchingProtocols", "HTTP/1.1 101 Switching Protocols\r\nUpgrade: h2c\r\n\r\n", false,
     State::Failed, ""},
    // The interim answers and the final head share the head's limit.
    {"InterimAndHeadAtTheLimit",
     "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length:  1\r\n\r\n5", false,
     State::Complete, "5"},
    {"InterimAndHeadBeyondTheLimit",
     "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\nContent-Length:   1\r\n\r\n5", false,
     State::Failed, ""},
    {"StatusWithoutReason", "HTTP/1.1 200\r\nContent-Length: 1\r\n\r\n5", false, State::Complete,
     "5"},
    {"OtherVersion", "HTTP/2.0 200 OK\r\nContent-Length: 1\r\n\r\n5", false, State::Failed, ""},
    {"NotHttp", "200 OK\r\n\r\n5", true, State::Failed, ""},
    {"Nothing", "", true, State::Failed, ""},
};

class Read : public testing::TestWithParam<ReadCase> {};

// The same answer read in one piece and a byte at a time ends the same way, holding no more than
// its limits allow on the way.
TEST_P(Read, InOnePieceAndByteByByte) {
    const ReadCase& c = GetParam();
    for (const bool byte_by_byte : {false, true}) {
        SCOPED_TRACE(byte_by_byte ? "byte by byte" : "in one piece");
        // A new reader for each pass, so that no state or held bytes carry over from the first to
        // the second.
        HttpResponseReader reader(MAX_HEAD, MAX_BODY);
        if (byte_by_byte) {
            // Feeding goes on after the reader has reached its end, so Complete and Failed must
            // survive further bytes: LengthBytesAfterIgnored is complete at the "2" and must keep
            // that body when the "9" arrives.
            for (const char byte : c.answer) {
                // The view points at the loop's own copy of the byte, which is gone after this
                // pass, so the reader has to take what it needs during the call.
                reader.feed(QByteArrayView(&byte, 1));
                // Checked after each byte, since a look at the end would miss a peak on the way.
                // The bound is 64 + 8 = 72 bytes, chunk framing included; going over it leaves the
                // test at once.
                ASSERT_LE(reader.bytes_held(), MAX_HEAD + MAX_BODY);
            }
        } else {
            // For the row Nothing this is a call with no bytes, while the other pass makes no call
            // at all; both must fail at the close.
            reader.feed(c.answer);
        }
        // Has to come after the last byte, because it settles whether a body without an announced
        // end is whole.
        if (c.closed)
            reader.end_of_stream();
        EXPECT_EQ(reader.state(), c.state);
        EXPECT_EQ(reader.body(), c.body);
    }
}

// The prefix Answers is used again for Tunnel below; the fixture's name keeps the two sets of
// tests apart.
INSTANTIATE_TEST_SUITE_P(Answers, Read, testing::ValuesIn(READS), ROW_NAME);

// Needs no body and no closed flag: the body is expected to be empty in every row, and the stream
// is never ended.
struct TunnelCase {
    const char* name;
    QByteArray answer;
    State state;
};

// A proxy's answer to CONNECT: its 200 opens the tunnel and ends with the head.
const TunnelCase TUNNELS[] = {
    {"Established", "HTTP/1.1 200 Connection established\r\n\r\n", State::Complete},
    {"LengthIgnored", "HTTP/1.1 200 OK\r\nContent-Length: 5\r\n\r\n", State::Complete},
    {"Http10", "HTTP/1.0 200 OK\r\nProxy-Agent: z\r\n\r\n", State::Complete},
    {"AfterContinue", "HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n\r\n", State::Complete},
    {"NotYet", "HTTP/1.1 200 OK\r\n", State::Reading},
    {"BytesBeforeTheClient", "HTTP/1.1 200 OK\r\n\r\n2.9", State::Failed},
    {"AuthenticationWanted",
     "HTTP/1.1 407 Proxy Authentication Required\r\nProxy-Authenticate: NTLM\r\n\r\n",
     State::Failed},
    {"Refused", "HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n\r\n", State::Failed},
    {"HeadBeyondTheLimit", "HTTP/1.1 200 OK\r\nX: " + QByteArray(MAX_HEAD, 'x') + "\r\n\r\n",
     State::Failed},
};

class Tunnel : public testing::TestWithParam<TunnelCase> {};

// Complete takes a final 200 and its blank line. NotYet lacks the blank line and stays Reading;
// AfterContinue passes over the interim answer first.
TEST_P(Tunnel, OpensOnlyOnA200) {
    const TunnelCase& c = GetParam();
    // With a body limit of 0, LengthIgnored shows that a Content-Length of 5 is not held against
    // the limit here, whereas the three bytes after the head in BytesBeforeTheClient are a
    // failure.
    HttpResponseReader reader(MAX_HEAD, 0, HttpResponseReader::Request::Connect);
    // feed returns the state it leaves the reader in, so a tunnel's outcome is known without
    // waiting for the stream to end.
    EXPECT_EQ(reader.feed(c.answer), c.state);
    EXPECT_EQ(reader.body(), QByteArray());
}

INSTANTIATE_TEST_SUITE_P(Answers, Tunnel, testing::ValuesIn(TUNNELS), ROW_NAME);

} // namespace
