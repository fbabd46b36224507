#include "errors/framework.h"

#include "errors/debugger.h"
#include "errors/dump_value.h"
#include "errors/exception_filter.h"
#include "errors/trap.h"

#include <memory>

namespace errors {

FrameworkState& frameworkState() {
    static FrameworkState state;
    return state;
}

void InitErrorTrapping() {
    auto& state = frameworkState();
    if (state.trapHasInitialised) return;
    static auto client = std::make_unique<TrapClient>();
    client->Initialize(1);
    installFaultHandlers(state.faultViewer);
    state.trapHasInitialised = true;
}

void loadNotice(const char* objectName, int kind, qint16& trapInstanceID) {
    if (InDebugSession()) {
        QVariant data = trapInstanceID;
        SendDebugMessage(500, QString::fromUtf8(objectName) + QLatin1Char(',') + QString::number(kind), data, 2000, 0);
        trapInstanceID = static_cast<qint16>(data.toInt());
    }
    if (!frameworkState().trapHasInitialised) InitErrorTrapping();
}

void NotifyObjectUnload(const char* objectName, qint16 trapInstanceID) {
    if (!InDebugSession()) return;
    QVariant data = qint16{0};
    SendDebugMessage(501, QString::fromUtf8(objectName) + QLatin1Char(',') + QString::number(trapInstanceID), data,
                     2000, 0);
}

QString DumpGlobalVariables() {
    const auto& state = frameworkState();
    const auto& record = errorRecord();
    QString text = moduleText("modMain");
    if (text == QLatin1String("{None}")) text.clear();
    text += FormatVariable(QStringLiteral("trapComponentID"), dumpValue(state.trapComponentID));
    text += FormatVariable(QStringLiteral("trapHasInitialised"), dumpValue(state.trapHasInitialised));
    text += FormatVariable(QStringLiteral("trapErrorNumber"), dumpValue(record.trapErrorNumber));
    text += FormatVariable(QStringLiteral("trapErrorDescription"), dumpValue(record.trapErrorDescription));
    text += FormatVariable(QStringLiteral("trapErrorLine"), dumpValue(record.trapErrorLine));
    text += FormatVariable(QStringLiteral("trapErrorSource"), dumpValue(record.trapErrorSource));
    return text;
}

}  // namespace errors
