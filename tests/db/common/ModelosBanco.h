#pragma once

// Model databases for the tests: each is built once by its schema builder,
// kept beside the test programs for every process of the same build (ctest
// runs each test in a process of its own, and a builder takes seconds) and
// copied into a test's temporary folder.

#include <QString>

#include <functional>

// The file of the model named nome, built by constroi(pasta, arquivo) when
// this build of the test program has none yet; empty when it failed.
QString ArquivoModelo(const QString& nome, const std::function<void(const QString& pasta, const QString& arquivo)>& constroi);

// A new audit database as the audit schema builder creates it.
QString ArquivoAuditoriaModelo();
// A new audit database with the NF-e XML store's tables and views added.
QString ArquivoAuditoriaXmlModelo();
// A new application database as the application schema builder creates it.
QString ArquivoAplicacaoModelo();

// A new unified database as the unified schema builder creates it.
QString ArquivoUnificadoModelo();
// A copy of the model unified database in pasta under the name arquivo.
bool CopiaUnificadoModelo(const QString& pasta, const QString& arquivo);

// A copy of the model audit database in pasta under the name arquivo.
bool CopiaAuditoriaModelo(const QString& pasta, const QString& arquivo);
// A copy of the model application database in pasta under the name arquivo.
bool CopiaAplicacaoModelo(const QString& pasta, const QString& arquivo);
// A copy of the audit model with the NF-e XML store in pasta.
bool CopiaAuditoriaXmlModelo(const QString& pasta, const QString& arquivo);
