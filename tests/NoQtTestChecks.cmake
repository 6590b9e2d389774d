# Fails when a GoogleTest source uses QtTest's check macros: on failure they
# return from the test body and GoogleTest still reports a pass.
#   cmake -DROOT=<tests folder> -P NoQtTestChecks.cmake
file(GLOB_RECURSE sources "${ROOT}/*.cpp" "${ROOT}/*.h")
set(offenders)
foreach(source IN LISTS sources)
  file(STRINGS "${source}" hits REGEX "(QTRY_[A-Z0-9_]+|QVERIFY[A-Z0-9_]*|QCOMPARE[A-Z0-9_]*|QFAIL|QSKIP)[ ]*\\(")
  if(hits)
    file(STRINGS "${source}" gtest REGEX "gtest/gtest\\.h|gmock/gmock\\.h")
    if(gtest)
      list(APPEND offenders "${source}: ${hits}")
    endif()
  endif()
endforeach()
if(offenders)
  list(JOIN offenders "\n" text)
  message(FATAL_ERROR "QtTest check macros in GoogleTest sources (use waitFor/WAIT_EQ and EXPECT_/ASSERT_):\n${text}")
endif()
