brevanton_bench(aplschema_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/aplschema_bench.cpp LIBS brevanton_core)
