/*
 * Builds model databases on demand, caches them on disk and copies them into the folders of tests.
 * A copy function asks for the path of its model, which ArquivoModelo either finds in the cache or
 * has a builder callback create first. The model with the XML store starts from the audit model,
 * so asking for it can build two files. A failure travels up as an empty path and reaches the test
 * as false.
 */
#include "ModelosBanco.h"

#include "TestSupport.h"
#include "db/application/TIbTabFiscalApl.h"
#include "db/audit/TIbTabFiscal.h"
#include "db/unified/TIbTabFiscUnif.h"
#include "fb/Database.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "ui/ScriptedDialogs.h"

#include <stdexcept>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

QString ArquivoModelo(const QString& nome,
                      const std::function<void(const QString& pasta, const QString& arquivo)>& constroi) {
    const QFileInfo programa(QCoreApplication::applicationFilePath());
    const QString pasta = testsupport::cachePath(QStringLiteral("modelos-teste"));
    QDir().mkpath(pasta);
    const QString prefixo = programa.fileName() + QLatin1Char('-') + nome + QLatin1Char('-');
    // The program's modification time is part of the name, so a rebuilt program misses the old
    // file and builds anew: program t1 modified at 1700000000000 ms gives
    // t1-auditoria-1700000000000.GDB.
    const QString arquivo =
        QDir(pasta).filePath(prefixo + QString::number(programa.lastModified().toMSecsSinceEpoch()) + QStringLiteral(".GDB"));
    QLockFile trava(arquivo + QStringLiteral(".lock"));
    // A lock file older than 600000 ms, ten minutes, counts as stale and another process may take
    // it over, so a build has to end within that time.
    trava.setStaleLockTime(10 * 60 * 1000);
    // This waits until the lock is free. The existence check must come after it, so that a process
    // that waited finds the finished model instead of building it again.
    if (!trava.lock()) return QString();
    if (!QFileInfo::exists(arquivo)) {
        // Older models of this program go first.
        for (const QString& v : QDir(pasta).entryList({prefixo + QStringLiteral("*.GDB")}, QDir::Files))
            QFile::remove(QDir(pasta).filePath(v));
        testsupport::TempFolder obra;
        ui::ScriptedDialogs dialogos;
        ui::DialogsScope escopo(dialogos);
        try {
            constroi(obra.path(), QStringLiteral("MODELO.GDB"));
        } catch (const std::exception&) {
            // Nothing has been stored under the final name yet, so the next call tries the build
            // again.
            return QString();
        }
        // The copy is made under a temporary name and then renamed, so an interrupted copy is not
        // taken for a finished model. A leftover is removed first because QFile::copy does not
        // overwrite.
        const QString feito = arquivo + QStringLiteral(".novo");
        QFile::remove(feito);
        if (!QFile::copy(obra.file(QStringLiteral("MODELO.GDB")), feito) || !QFile::rename(feito, arquivo))
            return QString();
    }
    return arquivo;
}

namespace {
// A model built by the schema builder B (the audit, application or unified
// one) in pasta under the name arquivo.
template <class B>
QString ModeloDoConstrutor(const QString& nome) {
    return ArquivoModelo(nome, [](const QString& pasta, const QString& arquivo) {
        fb::Database db;
        B b;
        b.AtribuiDb(&db);
        b.AtribuiTr(&db.DefaultTransaction());
        b.AtribuiUsuarioSenha(QStringLiteral("masterkey"));
        b.AtribuiDirBancoDeDados(pasta);
        b.AtribuiNomeBancoDeDados(arquivo);
        b.AbreBancoDeDados();
        // Work still pending in the transaction is committed before closing, so that the file
        // copied to the cache holds it.
        if (db.DefaultTransaction().InTransaction()) db.DefaultTransaction().Commit();
        db.Close();
    });
}
}  // namespace

QString ArquivoAuditoriaModelo() { return ModeloDoConstrutor<TIbTabFiscal>(QStringLiteral("auditoria")); }
QString ArquivoAplicacaoModelo() { return ModeloDoConstrutor<TIbTabFiscalApl>(QStringLiteral("aplicacao")); }
QString ArquivoUnificadoModelo() { return ModeloDoConstrutor<TIbTabFiscUnif>(QStringLiteral("unificado")); }

QString ArquivoAuditoriaXmlModelo() {
    const QString base = ArquivoAuditoriaModelo();
    // The audit model is obtained before this call takes its own lock. An empty base makes the
    // callback throw, which ArquivoModelo turns into an empty path.
    return ArquivoModelo(QStringLiteral("auditoria-xml"), [&base](const QString& pasta, const QString& arquivo) {
        if (base.isEmpty() || !QFile::copy(base, QDir(pasta).filePath(arquivo)))
            throw std::runtime_error("modelo da auditoria indisponível");
        QFile(QDir(pasta).filePath(arquivo)).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // The store adds its tables and views to the audit file, as the
        // audit module's preparation has it do.
        const TVarDbImpXML2 anterior = VarDbImpXML2;
        VarDbImpXML2.Diretorio = pasta;
        VarDbImpXML2.NomeArquivo = arquivo;
        VarDbImpXML2.Usuario = QStringLiteral("SYSDBA");
        VarDbImpXML2.Senha = QStringLiteral("masterkey");
        bool aberto = false;
        {
            Tdmxmlfb2 xml;
            aberto = xml.AbreBancoDeDados();
            xml.FechaBancoDeDados();
        }
        // The shared settings are put back before the throw below, so a store that did not open
        // leaves them as they were.
        VarDbImpXML2 = anterior;
        if (!aberto) throw std::runtime_error("armazém de NF-e não aberto");
    });
}

namespace {
// Returns false when the target already exists, since QFile::copy does not overwrite; a test
// replacing its database removes the old file first.
bool Copia(const QString& modelo, const QString& pasta, const QString& arquivo) {
    const QString destino = QDir(pasta).filePath(arquivo);
    if (modelo.isEmpty() || !QFile::copy(modelo, destino)) return false;
    // QFile::copy carries over the model's permissions, so write access is set explicitly for the
    // test's copy.
    QFile(destino).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return true;
}
}  // namespace

bool CopiaAuditoriaModelo(const QString& pasta, const QString& arquivo) {
    return Copia(ArquivoAuditoriaModelo(), pasta, arquivo);
}

bool CopiaAplicacaoModelo(const QString& pasta, const QString& arquivo) {
    return Copia(ArquivoAplicacaoModelo(), pasta, arquivo);
}

bool CopiaUnificadoModelo(const QString& pasta, const QString& arquivo) {
    return Copia(ArquivoUnificadoModelo(), pasta, arquivo);
}

bool CopiaAuditoriaXmlModelo(const QString& pasta, const QString& arquivo) {
    return Copia(ArquivoAuditoriaXmlModelo(), pasta, arquivo);
}
