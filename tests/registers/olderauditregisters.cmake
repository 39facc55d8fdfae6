# The older audit register window: pickers, registers, the NCM vigency tree,
# revenue codes and their ZUF transfer.
brevanton_test(older_audit_register_tests LABEL registers
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/OlderAuditRegisterWindowTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/../db/common/ModelosBanco.cpp
  LIBS brevanton_app)
target_include_directories(older_audit_register_tests PRIVATE ${CMAKE_CURRENT_LIST_DIR}/../db/common
  ${CMAKE_CURRENT_LIST_DIR}/../db/query ${CMAKE_CURRENT_LIST_DIR}/../calc/anticipation)
