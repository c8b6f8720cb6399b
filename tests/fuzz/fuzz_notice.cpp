#include "calc/numeric.h"
#include "fuzz_property.h"
#include "notice/notice_text.h"
#include "notice/update_decision.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

std::string hex(const QByteArray& bytes) {
    return bytes.left(64).toHex(' ').toStdString();
}

} // namespace

// The last input byte picks the version the program compares with, the others are the body of
// the notice file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const auto version = static_cast<std::int32_t>(input.ConsumeIntegralInRange(-3, 12));
    const std::string rest = input.ConsumeRemainingBytesAsString();
    const QByteArray body(rest.data(), static_cast<qsizetype>(rest.size()));

    const std::string text = notice_text(body);
    const auto context = [&] { return "body " + hex(body) + " -> \"" + text + "\""; };
    require(text.find('\0') == std::string::npos, context);
    require(QString::fromUtf8(text).toStdString() == text,
            [&] { return context() + ": not UTF-8"; });
    // Nothing before the first zero byte vanishes, and the ASCII it starts with is kept as is.
    const QByteArray read = body.left(body.indexOf('\0') < 0 ? body.size() : body.indexOf('\0'));
    require(read.isEmpty() == text.empty(), context);
    qsizetype ascii = 0;
    while (ascii < read.size() && static_cast<unsigned char>(read[ascii]) < 0x80)
        ++ascii;
    require(std::string_view(text).starts_with(std::string_view(read.constData(), ascii)), context);

    const std::optional<std::string> message = update_message(text, version);
    if (!message)
        return 0;
    // A message quotes the text unchanged, and only a newer version without a rejection marker
    // gets one.
    require(*message == std::string(UPDATE_PREFIX) + text, context);
    require(trunc_int(text_to_number(text)) > version, context);
    require(text.find(SERVER_MARKER) == std::string::npos, context);
    require(text.find(PROVIDER_MARKER) == std::string::npos, context);
    return 0;
}
