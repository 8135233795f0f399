/*
 * Owns one file handle from constructor to destructor and writes text to it as UTF-8.
 */
#include "app/report_file.h"

#include "library/stored_files.h"
#include "library/text_convert.h"

ReportFile::ReportFile(const std::wstring& path) {
  file = CreateFileW(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                     nullptr);
  DWORD written = 0;
  // The UTF-8 byte order mark is three bytes long.
  if (open()) WriteFile(file, utf8ByteOrderMark, 3, &written, nullptr);
}

ReportFile::~ReportFile() {
  if (open()) CloseHandle(file);
}

// Adds no line end: the caller's text must bring its own.
void ReportFile::line(const std::wstring& text) const {
  if (!open()) return;
  std::string bytes = wideToUtf8(text);
  DWORD written = 0;
  WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}
