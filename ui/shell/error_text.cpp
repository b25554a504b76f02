#include "shell/error_text.h"

#include <new>

#include "float_model/errors.h"

namespace quorvane::ui {

ErrorIdentity identifyError(const std::exception& error) {
  if (const auto* own = dynamic_cast<const Exception*>(&error)) {
    return {std::string(own->className()), std::string(own->message())};
  }
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr) {
    return {"EOutOfMemory", "Out of memory"};
  }
  return {"Exception", error.what()};
}

QString startupErrorText(const ErrorIdentity& error, const QString& moduleName,
                         std::uintptr_t address) {
  QString message = QString::fromStdString(error.message);
  if (!message.isEmpty() && !message.endsWith(u'.')) message += u'.';
  const int addressDigits = 2 * static_cast<int>(sizeof(void*));
  return QStringLiteral("Exception %1 in module %2 at %3.\n%4")
      .arg(QString::fromStdString(error.className), moduleName,
           QStringLiteral("%1").arg(address, addressDigits, 16, QChar(u'0')).toUpper(), message);
}

}  // namespace quorvane::ui
