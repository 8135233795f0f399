#pragma once
// The text files the capture and self-check modes write their findings to: UTF-8 with a byte order mark and
// LF line ends, written line by line, so an interrupted run still shows how far it came.
#include <windows.h>

#include <string>

struct ReportFile {
  HANDLE file = INVALID_HANDLE_VALUE;

  // Creates (or empties) the file; open() tells whether that worked. Nothing is written otherwise.
  explicit ReportFile(const std::wstring& path);
  ~ReportFile();
  ReportFile(const ReportFile&) = delete;
  ReportFile& operator=(const ReportFile&) = delete;

  bool open() const { return file != INVALID_HANDLE_VALUE; }
  void line(const std::wstring& text) const;
};
