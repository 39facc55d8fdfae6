#pragma once

// The folder routines in a form that names what could not be created
// instead of showing a message box for it: for walks that go on past a
// failing folder and report the failures at the end.

#include <QString>
#include <QStringList>

namespace Rotinasgerais {
// As CriaDiretorio(caminho), each failure message appended to falhas.
bool CriaDiretorio(const QString& caminho, QStringList& falhas);
}  // namespace Rotinasgerais

namespace Geralbrevanton {
// As PastaReq(nome) and PastaDadosOrigensRequis(), the messages of the
// folders that cannot be created appended to falhas.
QString PastaReq(const QString& nome, QStringList& falhas);
QString PastaDadosOrigensRequis(QStringList& falhas);
// As PastaPaf(nome, numero) and PastaPafContribuinte(nome, texto), the same
// way.
QString PastaPaf(const QString& nome, const QString& numero, QStringList& falhas);
QString PastaPafContribuinte(const QString& nome, const QString& texto, QStringList& falhas);
}  // namespace Geralbrevanton
