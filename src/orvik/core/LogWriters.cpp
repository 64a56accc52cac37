#include "orvik/core/LogWriters.h"

#include "orvik/core/Debugger.h"
#include "platform/runtime/Text.h"

namespace Orvik {

FileWriter::FileWriter(const std::string& path) {
    Debugger::Guard([&] { mOutFileStream = std::make_unique<Files::Writer>(path, Files::Writer::Mode::Append); });
}

void FileWriter::Write(const Value& param) {
    if (param.IsNull() || !mOutFileStream) return;
    Debugger::Guard([&] { mOutFileStream->Write(param.ToString() + '\n'); });
}

UdpNetWriter::UdpNetWriter(const std::string& ip, int port) : mAddress(IpAddress::Parse(ip)), mPort(port) {
    Debugger::Guard([&] {
        if (!mAddress) throw FormatError("\"" + ip + "\" is not a numeric address");
        mUDPSocket = std::make_unique<Socket>(mAddress->family, Socket::Kind::Udp);
    });
}

void UdpNetWriter::Write(const Value& param) {
    if (param.IsNull() || !mUDPSocket) return;
    const std::string text = param.ToString();
    Debugger::Guard([&] {
        if (mAddress) {
            mUDPSocket->SendTo(Text::AsBytes(text), *mAddress, mPort);
        } else {
            mUDPSocket->Send(Text::AsBytes(text));
        }
    });
}

}  // namespace Orvik
