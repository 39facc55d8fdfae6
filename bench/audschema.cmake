brevanton_bench(audschema_bench SOURCES ${CMAKE_CURRENT_LIST_DIR}/audschema_bench.cpp LIBS brevanton_core)
