# The MVA transfer file of the second application register window and the
# vigency page's whole-vigency operations.
brevanton_test(mvatransfer_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/MvaTransferFileTest.cpp ${CMAKE_CURRENT_LIST_DIR}/MvaTransferProgramsTest.cpp ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(mvatransfer_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common
  ${CMAKE_CURRENT_LIST_DIR}/../db/query ${CMAKE_CURRENT_LIST_DIR}/../calc/anticipation)
