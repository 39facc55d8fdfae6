brevanton_test(new_company_record_tests LABEL records
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/NewCompanyRecordTest.cpp
  LIBS brevanton_records)
