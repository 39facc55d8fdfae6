# The audit register window: its frame, entry and list operations, register
# protocol and municipality import.
brevanton_test(cadastrosauditoria_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/AuditRegisterEntriesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AuditRegisterProtocolTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MunicipalityImportTest.cpp ${CMAKE_CURRENT_LIST_DIR}/CfopRegisterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CfopConversionPageTest.cpp ${CMAKE_CURRENT_LIST_DIR}/UfRegisterTest.cpp ${CMAKE_CURRENT_LIST_DIR}/RouteRegisterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/CompanyMvaTablesTest.cpp ${CMAKE_CURRENT_LIST_DIR}/AuditRegisterExportsComeBackTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EmitterRegisterTest.cpp ${CMAKE_CURRENT_LIST_DIR}/ServiceOrderTakeOverTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LimitsSalesRegisterTest.cpp ${CMAKE_CURRENT_LIST_DIR}/RegisterFileWaitTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ReductionRegisterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AgentRegisterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RevenueCodeRegisterTest.cpp ${CMAKE_CURRENT_LIST_DIR}/GnreRegisterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DocumentRegisterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProductGroupRegisterTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ProductGroupAssignmentTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(cadastrosauditoria_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common
  ${CMAKE_CURRENT_LIST_DIR}/../db/query ${CMAKE_CURRENT_LIST_DIR}/../calc/anticipation ${CMAKE_CURRENT_LIST_DIR})
