# The ECF registers of the audit and their transfer from the ECF import store.
brevanton_test(ecfregisters_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/EcfTransferTest.cpp ${CMAKE_CURRENT_LIST_DIR}/EcfPagesTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(ecfregisters_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common
  ${CMAKE_CURRENT_LIST_DIR}/../db/query ${CMAKE_CURRENT_LIST_DIR}/../calc/anticipation ${CMAKE_CURRENT_LIST_DIR})
