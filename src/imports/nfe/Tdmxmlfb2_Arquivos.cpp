// The store's queries on import batches, files and access keys (showing a
// stored XML file, duplicate files and keys), and its whole-table work:
// opening and exporting tables, the highest note code, the next key of a
// table and the deletion of one import batch.

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasConsulta.h"
#include "fb/Catalog.h"
#include "imports/nfe/TIbTabDllXmlNfe2.h"
#include "imports/nfe/Tdmxmlfb2.h"
#include "db/xmlstore/VarDbImpXML2.h"
#include "common/Geralbrevanton_4.h"
#include "ui/Dialogs.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using consulta::ErroConsulta;
using consulta::InteiroSql;
using consulta::TextoDoErro;
using Rotinasgerais::TrataStringFirebird;

namespace {

// Turns a table-name constant into a QString, so that + can join it to the literals of a
// statement.
QString T(const char* nome) { return QLatin1String(nome); }

}  // namespace

// ============================================================ batches, files

ui::DataSource* Tdmxmlfb2::AbreRegistroPeloCodigo(const QString& codigoImportacao) {
    // CODIGO is the batch's own key here. File rows point to it through CODIGOIMP and notes
    // through CODIMPORTACAO, as the joins of CsNotasComIdDuplicado show.
    return ConsultaXml(Sem(), [&](QStringList& l) {
        l << QStringLiteral("select * from ") + T(TabXml::X000_0_IMPXML)
          << QStringLiteral("where CODIGO = ") + InteiroSql(codigoImportacao);
    });
}

// An empty batch code drops the WHERE line and the files of every batch come back. The order is
// left to ConsultaXml, which appends it after the builder has run, so the builder must not write
// an ORDER BY of its own here.
ui::DataSource* Tdmxmlfb2::CsNomesArqImportados(const QString& codigoImportacao, const QString& ordem) {
    return ConsultaXml(Com(QStringLiteral("ERRO dmarqDllXml2::CsNomesArqImportados\n"), false),
                       [&](QStringList& l) {
                           l << QStringLiteral("SELECT ") << QStringLiteral("* ")
                             << QStringLiteral("FROM ") + T(TabXml::X000_ARQXML);
                           if (!codigoImportacao.isEmpty())
                               l << QStringLiteral("WHERE CODIGOIMP = ") + InteiroSql(codigoImportacao);
                       },
                       ordem, QStringLiteral("ORDER BY CODIGONFE"));
}

// With a note code the result is that note's file rows. With an empty code it is the whole table,
// in no stated order.
ui::DataSource* Tdmxmlfb2::AbreX000_ARQXML(const QString& codigoNfe) {
    return ConsultaXml(Com(QStringLiteral("ERRO ROTINA Tdmxmlfb2::AbreX000_ARQXML\n"), false), [&](QStringList& l) {
        l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM ") + T(TabXml::X000_ARQXML);
        if (!codigoNfe.isEmpty()) l << QStringLiteral("WHERE CODIGONFE = ") + InteiroSql(codigoNfe);
    });
}

// ============================================================== access keys

ui::DataSource* Tdmxmlfb2::CsDadosOutrosPelaChave(const QString& chave) {
    // Looks the key up in the file rows, not in the identification table as CsIdePelaChave does,
    // so a file whose note has no identification row is found too. The query comes back open and
    // the caller has to close it, as ArquivoXmlPelaChave does.
    return ConsultaXml(Com(QStringLiteral("ERRO dmarqDllXml2::CsDadosOutrosPelaChave\n"), false), [&](QStringList& l) {
        l << QStringLiteral("SELECT ") << QStringLiteral("*") << QStringLiteral("FROM ") + T(TabXml::X000_ARQXML)
          << QStringLiteral("WHERE INFNFE_ID = ") + TrataStringFirebird(chave);
    });
}

// Reads the stored folder, file name and key of the first row found and lets
// LocalizaArquivoNotaXml make the result from them. When no row has the key, the
// default-constructed ArquivoNotaXml is returned and no exception is raised.
ArquivoNotaXml Tdmxmlfb2::ArquivoXmlPelaChave(const QString& chave) {
    try {
        ui::DataSource* ds = CsDadosOutrosPelaChave(chave);
        fb::Query* q = ds->DataSet();
        ArquivoNotaXml arquivo;
        // The inner block exists to close the query on failure. It catches every exception type,
        // closes and passes the same exception on to the outer handler, which adds the prefix to
        // those derived from std::exception.
        try {
            q->First();
            if (!q->Eof())
                arquivo = LocalizaArquivoNotaXml(q->FieldByName(QStringLiteral("PATHARQ")).AsString(),
                                                 q->FieldByName(QStringLiteral("NOMEARQ")).AsString(),
                                                 q->FieldByName(QStringLiteral("INFNFE_ID")).AsString());
        } catch (...) {
            FechaQueryGenerico(ds);
            throw;
        }
        // The values were already copied into arquivo, so the query can be closed before the
        // return.
        FechaQueryGenerico(ds);
        return arquivo;
    } catch (const std::exception& e) {
        throw ErroConsulta(QStringLiteral("ERRO dmarqDllXml2::NomeArqXmlPelaChave\n") + TextoDoErro(e));
    }
}

QString Tdmxmlfb2::NomeArqXmlPelaChave(const QString& chave) { return ArquivoXmlPelaChave(chave).Caminho(); }

// Gives an empty string when the note has no file row. The value is copied into the local variable
// inside the callback, because LeituraXml closes the query before it returns.
QString Tdmxmlfb2::ChaveArqXmlPeloCodigo(const QString& codigoNfe) {
    QString chave;
    LeituraXml(
        Com(QStringLiteral("ERRO dmarqDllXml2::ChaveArqXmlPeloCodigo\n"), false),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT ") << QStringLiteral("* ") << QStringLiteral("FROM ") + T(TabXml::X000_ARQXML)
              << QStringLiteral("WHERE CODIGONFE = ") + InteiroSql(codigoNfe);
        },
        [&](fb::Query& q) {
            if (!q.Eof()) chave = q.FieldByName(QStringLiteral("INFNFE_ID")).AsString();
        });
    return chave;
}

// Opens the identification row or rows holding this key. More than one row can come back, which is
// the case XML_CsXmlEmDuplicado looks for.
ui::DataSource* Tdmxmlfb2::CsIdePelaChave(const QString& chave) {
    return ConsultaXml(Com(QStringLiteral("ERRO ROTINA Tdmxmlfb2::CsIdePelaChave\n\n"), false), [&](QStringList& l) {
        l << QStringLiteral("select") << QStringLiteral("*") << QStringLiteral("from ") + T(TabXml::X001_IDE)
          << QStringLiteral("where id = ") + TrataStringFirebird(chave);
    });
}

// ===================================================== showing a stored file

void Tdmxmlfb2::ExibeArquivoXml(const QString& arquivo) {
    // A folder ending in a separator joined to the name with one more
    // separator still names the file.
    QString nome = QDir::fromNativeSeparators(QString(arquivo).replace(QLatin1Char('\\'), QLatin1Char('/')));
    while (nome.contains(QStringLiteral("//"))) nome.replace(QStringLiteral("//"), QStringLiteral("/"));
    // The loop has to repeat because one pass does not rescan its own result: "a///b" first
    // becomes "a//b" and then "a/b". Only after that are the separators turned into those of the
    // platform.
    nome = QDir::toNativeSeparators(nome);
    // The question comes before the check for the file, so a user who answers no gets no further
    // message, even when the file is missing.
    if (!Rotinasgerais::Pergunta(QStringLiteral("exibir o arquivo ") + nome)) return;
    if (Rotinasgerais::ExisteArquivo(nome))
        Rotinasgerais::AbreArquivo(nome);
    else
        ui::ShowMessage(QStringLiteral("arquivo \n[") + nome + QStringLiteral("]\não encontrado"));
}

void Tdmxmlfb2::ExibeArquivoXmlPelaChave(const QString& chave) { ExibeArquivoXml(NomeArqXmlPelaChave(chave)); }

void Tdmxmlfb2::ExibeArquivoXmlDaNota(const QString& codigoNfe) { ExibeArquivoXml(PathArqXmlPeloCodigo(codigoNfe)); }

// =============================================================== duplicates

ui::DataSource* Tdmxmlfb2::XmlImportadosChaveDuplicada() {
    // Duplicates are counted by file name here, not by access key: a name stored three times gives
    // one row with QTE 3, and a key stored under two different names gives none. Repeated keys are
    // the matter of XML_CsXmlEmDuplicado.
    return ConsultaXml(Com(QStringLiteral("ERRO dmarqDllXml2::XmlImportadosChaveDuplicada\n"), false),
                       [](QStringList& l) {
                           l << QStringLiteral("SELECT nomearq, count(*) qte")
                             << QStringLiteral("FROM ") + T(TabXml::X000_ARQXML) << QStringLiteral("group by nomearq")
                             << QStringLiteral("having count(*) > 1") << QStringLiteral("order by nomearq");
                       });
}

// Lists the full rows behind one name reported by XmlImportadosChaveDuplicada. The comparison is
// for equality, so the name must be given as it is stored.
ui::DataSource* Tdmxmlfb2::XmlImportadosPeloNomeArq(const QString& nomeArq) {
    return ConsultaXml(Com(QStringLiteral("ERRO dmarqDllXml2::XmlImportadosChaveDuplicada\n"), false),
                       [&](QStringList& l) {
                           l << QStringLiteral("SELECT *") << QStringLiteral("FROM ") + T(TabXml::X000_ARQXML)
                             << QStringLiteral("where nomearq = ") + TrataStringFirebird(nomeArq);
                       });
}

// Groups the identification rows by access key and keeps the keys held by two or more notes.
// CsNotasComIdDuplicado then shows the notes behind one such key.
ui::DataSource* Tdmxmlfb2::XML_CsXmlEmDuplicado(const QString&) {
    return ConsultaXml(Com(QStringLiteral("erro rotina dmarquivos::XML_CsXmlEmDuplicado:"), true), [](QStringList& l) {
        l << QStringLiteral("SELECT ID,") << QStringLiteral("COUNT(*) QTE") << QStringLiteral("FROM ") + T(TabXml::X001_IDE)
          << QStringLiteral("GROUP BY ID") << QStringLiteral("HAVING COUNT(*) > 1");
    });
}

// Shows the notes sharing one key, each with its file row and its batch, so that the copies can be
// told apart. Nothing here checks that the key is repeated; a key held by one note simply gives
// that note.
ui::DataSource* Tdmxmlfb2::CsNotasComIdDuplicado(const QString& chave, const QString& ordem) {
    return ConsultaXml(
        Com(QStringLiteral("erro rotina dmarquivos::XML_CsXmlEmDuplicado:"), true),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT ");
            // Writes alias, point, name and comma: com("C", {"CODIGO"}) adds "C.CODIGO,". Since a
            // comma follows every name, the last column of the list, C.CONTROLE, has to be written
            // by hand, and a new column must go before it.
            auto com = [&l](const char* alias, std::initializer_list<const char*> nomes) {
                for (const char* n : nomes)
                    l << QLatin1String(alias) + QLatin1Char('.') + QLatin1String(n) + QLatin1Char(',');
            };
            com("A", {"CODIGONFE", "CODIMPORTACAO", "ID", "CUF", "CNF", "NATOP", "INDPAG", "MOD", "SERIE", "NNF", "DEMI",
                      "DSAIENT", "HSAIENT", "TPNF", "CMUNFG", "TPIMP", "TPEMIS", "CDV", "TPAMB", "FINNFE", "PROCEMI",
                      "VERPROC", "DHCONT", "XJUST", "MODFRETE"});
            com("B", {"CODIGONFE", "PATHARQ", "NOMEARQ", "XML_VERSION", "XML_ENCODING", "NFEPROC_VERSAO",
                      "PROTNFE_VERSAO", "INFPROT_ID", "NFEPROC_XMLNS", "NFE_XMLNS", "INFNFE_ID", "INFNFE_VERSAO",
                      "CODIGOIMP", "CONTROLE"});
            com("C", {"CODIGO", "DESCRICAO", "DIRETORIO", "DATA", "HORA"});
            // Left joins keep a note whose file row or batch row is missing, with nulls in those
            // columns. The file must match both the note and its batch, so a file row with the
            // same CODIGONFE but another CODIGOIMP is not joined.
            l << QStringLiteral("C.CONTROLE") << QStringLiteral("FROM ") + T(TabXml::X001_IDE) + QStringLiteral(" A")
              << QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X000_ARQXML) + QStringLiteral(" B")
              << QStringLiteral("    ON ( B.CODIGONFE = A.CODIGONFE") << QStringLiteral("    AND B.CODIGOIMP = A.CODIMPORTACAO )")
              << QStringLiteral("LEFT OUTER JOIN ") + T(TabXml::X000_0_IMPXML) + QStringLiteral(" C")
              << QStringLiteral("    ON ( C.CODIGO = A.CODIMPORTACAO )")
              << QStringLiteral("WHERE A.ID = ") + TrataStringFirebird(chave);
        },
        ordem, QStringLiteral("ORDER BY A.CODIGONFE"));
}

// ================================================================== tables

ui::DataSource* Tdmxmlfb2::AbreTabelaXml(const QString& tabela, const QString& codigoNfe) {
    // The table name comes from the caller and passes through TabelaDoBanco before it enters the
    // statement. A note code may be given just for tables that have a CODIGONFE column; an empty
    // one opens the whole table.
    return ConsultaXml(Sem(), [&](QStringList& l) {
        l << QStringLiteral("select * from ") + consulta::TabelaDoBanco(db, tabela);
        if (!codigoNfe.isEmpty()) l << QStringLiteral("where CODIGONFE = ") + InteiroSql(codigoNfe);
    });
}

// Opens a whole table with the caller's order, or with no ORDER BY when ordem is empty.
// ExportaTxtTabelasXmls uses it for each table it writes.
ui::DataSource* Tdmxmlfb2::AbreConsulta(const QString& tabela, const QString& ordem) {
    return ConsultaXml(Com(QStringLiteral("ERRO EM Tdmxmlfb2::AbreConsulta\n "), true),
                       [&](QStringList& l) {
                           l << QStringLiteral("select") << QStringLiteral("*")
                             << QStringLiteral("FROM ") + consulta::TabelaDoBanco(db, tabela);
                       },
                       ordem);
}

// The list is cleared first, so names the caller had in it are lost. The names follow the order of
// the definitions, which are also what EsvaziaTabelasXmlImp walks through.
int Tdmxmlfb2::ListaTabelasXml(QStringList& lista) {
    lista.clear();
    for (const schema::TableDef& t : TIbTabDllXmlNfe2::Definicoes()) lista << QString::fromLatin1(t.name);
    return int(lista.size());
}

void Tdmxmlfb2::ExportaTxtTabelasXmls(const QString& pasta) {
    try {
        if (!Rotinasgerais::ExisteDiretorio(pasta)) Rotinasgerais::CriaDiretorio(pasta);
        // The folder is tested again because the result of the creation is not looked at. If it is
        // still absent, a message ends the work without an exception, so a caller sees a normal
        // return.
        if (!Rotinasgerais::ExisteDiretorio(pasta)) {
            ui::ShowMessage(QStringLiteral("a pasta ") + pasta + QStringLiteral(" não pode ser criada: nenhuma tabela exportada"));
            return;
        }
        QStringList tabelas, vazias;
        ListaTabelasXml(tabelas);
        int gravados = 0;
        // One message at the end instead of a question or a notice per table.
        for (const QString& t : tabelas) {
            const QString arquivo = MontaCaminho(pasta, t);
            // Each table's query is closed before the next one is opened, on success as well as on
            // failure. An error ends the whole export: files written so far stay, and the closing
            // message is not shown.
            ui::DataSource* ds = AbreConsulta(t, QString());
            fb::Query* q = ds->DataSet();
            try {
                // An empty table is noted here and still goes through the export below. The two
                // figures of the final message are therefore independent: a table can count as
                // empty and as written.
                if (q->IsEmpty()) vazias << t;
                // escrita [QFile::remove]: a file of this import's own making, removed after use
                QFile::remove(arquivo);
                Rotinasgerais::ExportaDataSetTxt(arquivo, *q, true);
            } catch (...) {
                FechaDataSet(q);
                throw;
            }
            FechaDataSet(q);
            // The former file was removed before the export, so that a leftover of an earlier run
            // does not count as written now.
            if (Rotinasgerais::ExisteArquivo(arquivo)) ++gravados;
        }
        QString texto = QStringLiteral("tabelas exportadas para ") + pasta + QStringLiteral("\narquivos gravados: ") +
                        QString::number(gravados) + QStringLiteral("\ntabelas vazias: ") + QString::number(vazias.size());
        if (!vazias.isEmpty()) texto += QStringLiteral("\n") + vazias.join(QStringLiteral(", "));
        ui::ShowMessage(texto);
    } catch (const std::exception& e) {
        throw ErroConsulta(QStringLiteral("ERRO ROTINA Tdmxmlfb2::ExportaTxtTabelasXmls:\n ") + TextoDoErro(e));
    }
}

// MAX over an empty table still returns one row, holding null, so the null test is what turns "no
// notes" into 0. Notes known just by their file row are not considered, since the query reads the
// identification table.
int Tdmxmlfb2::MaxCodigoNfeXml() {
    int n = 0;
    LeituraXml(
        Com(QStringLiteral("ERRO EM Tdmxmlfb2::MaxCodigoNfeXml\n "), true),
        [](QStringList& l) {
            l << QStringLiteral("select") << QStringLiteral("MAX( CODIGONFE )") << QStringLiteral("FROM ") + T(TabXml::X001_IDE);
        },
        [&n](fb::Query& q) { n = q.Eof() || q.Fields(0).IsNull() ? 0 : q.Fields(0).AsInteger(); });
    return n;
}

int Tdmxmlfb2::ProximoCodigo(const QString& tabela) {
    return Rotinasfirebird::ProximoCodigo(proc(), consulta::TabelaDoBanco(db, tabela));
}

// ======================================================== deleting a batch

void Tdmxmlfb2::EsvaziaTabelasXmlImp(const QString& codigoImportacao) {
    // The work has three stages: collect the batch's notes, refuse if one of them is already in
    // the audit, then delete in a separate transaction. Both handlers put this prefix before the
    // error text.
    const QString prefixo = QStringLiteral("ERRO ROTINA Tdmxmlfb2::EsvaziaTabelasXmlImp:\n");
    QString codigo;
    QStringList notas;
    try {
        codigo = consulta::CodigoSql(codigoImportacao, QStringLiteral("código da importação"));
        // The batch's notes: by their identification and by their file rows
        // (a file whose note was never identified too).
        fb::Query q(db, &tr);
        // UNION drops repeated values, so a note present in both tables enters the list once. The
        // order is given by position because the column comes from two selects.
        q.setSql(QStringLiteral("SELECT CODIGONFE FROM ") + T(TabXml::X001_IDE) + QStringLiteral(" WHERE CODIMPORTACAO = ") +
                 codigo + QStringLiteral(" UNION SELECT CODIGONFE FROM ") + T(TabXml::X000_ARQXML) +
                 QStringLiteral(" WHERE CODIGOIMP = ") + codigo + QStringLiteral(" ORDER BY 1"));
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) notas << q.Fields(0).AsString();
        q.Close();
        // Notes already carried into the audit keep their batch.
        QStringList transferidas;
        const std::pair<QString, QString> destinos[] = {{QStringLiteral("AUD_ENT000_NOTAS"), QStringLiteral("CODIGONFE")},
                                                        {QStringLiteral("AUD_SAI000_NOTAS"), QStringLiteral("IMPXML_CODIGONFE")}};
        for (const auto& [tabela, coluna] : destinos) {
            // An audit table or column absent from this database is passed over. The test for an
            // empty list comes first: a batch without notes has nothing to look up and no IN
            // condition to build.
            if (notas.isEmpty() || !fb::catalog::ColumnExists(db, tabela, coluna)) continue;
            q.setSql(QStringLiteral("SELECT DISTINCT ") + coluna + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ") +
                     consulta::CondicaoIn(coluna, notas));
            q.Open();
            // DISTINCT works within one audit table; the contains test also keeps a note found in
            // both tables from being listed twice.
            for (q.First(); !q.Eof(); q.Next())
                if (!transferidas.contains(q.Fields(0).AsString())) transferidas << q.Fields(0).AsString();
            q.Close();
        }
        if (!transferidas.isEmpty()) {
            // Sorted by number, since the codes are held as text: 9 comes before 10, where a text
            // sort would put "10" first.
            std::sort(transferidas.begin(), transferidas.end(),
                      [](const QString& a, const QString& b) { return a.toLongLong() < b.toLongLong(); });
            // Thrown inside the try block, so the handler below gives this refusal the same prefix
            // as a database error. Nothing has been deleted at this point.
            throw ErroConsulta(QStringLiteral("a importação ") + codigo +
                               QStringLiteral(" não pode ser excluída: notas já transferidas para a auditoria (CODIGONFE ") +
                               transferidas.join(QStringLiteral(", ")) + QLatin1Char(')'));
        }
    } catch (const std::exception& e) {
        throw ErroConsulta(prefixo + TextoDoErro(e));
    }

    // What the module's own transaction holds is committed first, so that
    // the deletion never waits on a row of it.
    ConfirmaTransacao();
    // A transaction of its own makes the deletion one unit: the rows leave every table together at
    // the commit, or the rollback keeps them all.
    fb::Transaction t(db);
    try {
        t.StartTransaction();
        fb::Query c(db, &t);
        auto executa = [&c](const QString& sql) {
            c.setSql(sql);
            c.ExecSQL();
            c.Close();
        };
        // The conditions are derived from the columns of each table, so a table added to the
        // definitions is covered if it has CODIGONFE or CODIGOIMP. For batch 3 with notes 5 and 7,
        // a table with both columns loses the rows of notes 5 and 7 and the rows whose CODIGOIMP
        // is 3.
        for (const schema::TableDef& def : TIbTabDllXmlNfe2::Definicoes()) {
            const QString tabela = QString::fromLatin1(def.name);
            QStringList condicoes;
            for (const schema::ColumnDef& col : def.columns) {
                const QString nome = QString::fromLatin1(col.name).toUpper();
                // X001_IDE names its batch in CODIMPORTACAO, which is not tested here; its rows go
                // by CODIGONFE, and the first select above has collected them all. Without notes
                // this condition is left out.
                if (nome == QStringLiteral("CODIGONFE") && !notas.isEmpty()) condicoes << consulta::CondicaoIn(nome, notas);
                if (nome == QStringLiteral("CODIGOIMP")) condicoes << nome + QStringLiteral(" = ") + codigo;
            }
            // The batch row itself is found by its own key, CODIGO. That name is tied to this one
            // table because elsewhere, as in X111_PROD, CODIGO is the key of something else.
            if (tabela == QLatin1String(TabXml::X000_0_IMPXML)) condicoes << QStringLiteral("CODIGO = ") + codigo;
            // A table that yields no condition is left untouched. OR joins the conditions, so a
            // row goes when it matches by note or by batch.
            if (!condicoes.isEmpty())
                executa(QStringLiteral("DELETE FROM ") + tabela + QStringLiteral(" WHERE ") +
                        condicoes.join(QStringLiteral(" OR ")));
        }
        t.Commit();
    } catch (const std::exception& e) {
        try {
            // The test is needed because the failure may have come from StartTransaction itself.
            // An error of the rollback is swallowed so that the one which stopped the deletion is
            // reported.
            if (t.InTransaction()) t.Rollback();
        } catch (...) {
        }
        throw ErroConsulta(prefixo + TextoDoErro(e));
    }
}
