// Walks over every audited company: the report folder set of each company
// with its company data file, and the list of the audit database files of
// every exercise. The company listing repeats a company once per service
// order link; the walks visit each company once, by its CODIGO, so that no
// file is written twice and no path is listed twice.

#include "db/query/Tdmarquivosapl.h"

#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "common/Geralbrevanton_4.h"
#include "db/application/TListRelatorios.h"
#include "ui/Dialogs.h"

#include <QHash>
#include <QSet>

void Tdmarquivosapl::PercorreEmpresas(const QString& ordem, const std::function<void(fb::Query&)>& empresa,
                                      const std::function<void(fb::Query&, fb::Query&)>& estab) {
    ui::DataSource* dsEmp = CsAuditEmpresas(ordem);
    ui::DataSource* dsEst = nullptr;
    try {
        QSet<QString> vistas;
        fb::Query& emp = *dsEmp->DataSet();
        for (emp.First(); !emp.Eof(); emp.Next()) {
            const QString codigo = emp.FieldByName(QStringLiteral("CODIGO")).AsString();
            if (vistas.contains(codigo)) continue;
            vistas.insert(codigo);
            empresa(emp);
            dsEst = CsAuditEstabEmpresa(codigo, QString());
            fb::Query& est = *dsEst->DataSet();
            for (est.First(); !est.Eof(); est.Next()) estab(emp, est);
            FechaQueryGenerico(dsEst);
            dsEst = nullptr;
        }
        FechaQueryGenerico(dsEmp);
    } catch (...) {
        FechaQueryGenerico(dsEst);
        FechaQueryGenerico(dsEmp);
        throw;
    }
}

namespace {

// The years of the establishment's exercises, in the order of the exercise
// listing; a start date that is no date stands as -1 after its message.
QStringList AnosExercicios(Tdmarquivosapl& m, const QString& codEstab) {
    QStringList anos;
    ui::DataSource* ds = m.CsExerciciosEstab(codEstab, QString());
    try {
        fb::Query& q = *ds->DataSet();
        for (q.First(); !q.Eof(); q.Next())
            anos << QString::number(consulta::AnoDaDataAvisa(q.FieldByName(QStringLiteral("DATA_INICIO")).AsString()));
        m.FechaQueryGenerico(ds);
    } catch (...) {
        m.FechaQueryGenerico(ds);
        throw;
    }
    return anos;
}

// The folders and their company data files, in the order the walk first
// reached each folder.
struct ArquivosEmpresa {
    QStringList pastas;
    QHash<QString, QStringList> linhas;

    void Acrescenta(const QString& pasta, const QStringList& bloco) {
        if (!linhas.contains(pasta)) pastas << pasta;
        linhas[pasta] << bloco;
    }
    void Grava() const {
        for (const QString& pasta : pastas)
            consulta::SalvaTextoSql(linhas.value(pasta), pasta, QStringLiteral("dadosEmpresa.txt"));
    }
};

}  // namespace

QString Tdmarquivosapl::CriaPastasEmpresasAuditadas(bool pergunta) {
    if (pergunta && !Rotinasgerais::Pergunta(QStringLiteral("Cria conjunto de pastas para cada empresa auditada")))
        return QString();
    // A company folder gathers one block per establishment of every company
    // whose name maps to it, written once at the end of the walk (the files
    // gathered so far also when the walk fails).
    ArquivosEmpresa arquivos;
    QString nome;
    try {
        PercorreEmpresas(
            QString(),
            [&](fb::Query& emp) {
                nome = emp.FieldByName(QStringLiteral("NOME")).AsString();
                CriaPastasRelatEmpresa(nome);
            },
            [&](fb::Query&, fb::Query& est) {
                const QString codigo = est.FieldByName(QStringLiteral("CODIGO")).AsString();
                const QString inscricao = est.FieldByName(QStringLiteral("INSCRICAO")).AsString();
                const QString cnpj = est.FieldByName(QStringLiteral("CNPJ")).AsString();
                QStringList bloco = {QStringLiteral("NOME EMP.: ") + nome, QStringLiteral("CÓDIGO ESTAB: ") + codigo,
                                     QStringLiteral("cnpj ESTAB: ") + cnpj,
                                     QStringLiteral("Inscrição Estad. ESTAB: ") + inscricao};
                const QStringList anos = AnosExercicios(*this, codigo);
                // An establishment without a state registration has no
                // service order to look for.
                if (!inscricao.isEmpty()) {
                    const TInfOrdServ2 os2 = ObtemOrdemServico_2(inscricao);
                    if (os2.ok)
                        bloco << QStringLiteral("PERÍODO OS2: ") + os2.PERIODO_INI + QStringLiteral(" A ") +
                                     os2.PERIODO_FIM
                              << QStringLiteral("DATA OS2: ") + os2.DATA
                              << QStringLiteral("NUMERO OS2: ") + Rotinasgerais::Str(os2.NUMERO);
                    const TInfOrdServ1 os1 = ObtemOrdemServico(inscricao);
                    if (os1.ok)
                        bloco << QStringLiteral("PERÍODO OS1: ") + os1.PERIODO_INI + QStringLiteral(" A ") +
                                     os1.PERIODO_FIM
                              << QStringLiteral("DATA OS1: ") + os1.DATA
                              << QStringLiteral("NUMERO OS1: ") + Rotinasgerais::Str(os1.NUMERO);
                }
                bloco << anos;
                arquivos.Acrescenta(PastaEmpresaRelatPdfs(nome), bloco);
            });
    } catch (...) {
        arquivos.Grava();
        throw;
    }
    arquivos.Grava();
    if (pergunta) ui::ShowMessage(QStringLiteral("pastas criadas novo modo"));
    return QString();
}

void Tdmarquivosapl::ListaPastasEmpresasAuditadas(QStringList& todos, QStringList& existentes) {
    QSet<QString> listados;
    PercorreEmpresas(QString(), [](fb::Query&) {}, [&](fb::Query&, fb::Query& est) {
        const QString cnpj = est.FieldByName(QStringLiteral("CNPJ")).AsString();
        for (const QString& ano : AnosExercicios(*this, est.FieldByName(QStringLiteral("CODIGO")).AsString())) {
            const QString caminho = CaminhoArquivoAud(cnpj, ano, false);
            if (listados.contains(caminho)) continue;
            listados.insert(caminho);
            if (Rotinasgerais::ExisteArquivo(caminho)) {
                existentes << caminho;
                todos << caminho + QStringLiteral(" <-- existe --> ");
            } else {
                todos << caminho;
            }
        }
    });
}
