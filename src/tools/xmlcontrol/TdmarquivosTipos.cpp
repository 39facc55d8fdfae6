// The query methods of the XML type survey page and of the download of a
// CNPJ's notes.

#include "common/QueryPool.h"
#include "fb/Query.h"
#include "fb/ReadOnly.h"
#include "tools/xmlcontrol/Geralmiraduto.h"
#include "tools/xmlcontrol/Tdmarquivos.h"
#include "tools/xmlcontrol/Tdmdb.h"

#include <exception>

namespace miraduto {

ui::DataSource* Tdmarquivos::CsTiposXmls(const QString& condicao, const QString& ordem) {
    return Consulta(
        Forma("CsTiposXmls"),
        [&](QStringList& l) {
            l << QStringLiteral("SELECT ORDEM, NODE0, NODE1, NOMEARQ") << QStringLiteral("FROM A101_TIPOS_XMLS");
            if (!condicao.isEmpty()) l << QStringLiteral("WHERE ") + condicao;
        },
        ordem, QStringLiteral("ORDER BY NODE0, NODE1"));
}

void Tdmarquivos::LeTextosXmlsCnpj(qint64 cnpj, const std::function<void(const TextoXmlCnpj&)>& le) {
    const QStringList linhas{QStringLiteral("SELECT CHAVE, CNPJ_EMIT, CNPJ_DEST, ANO_EMISSAO, MES_EMISSAO, TEXTO"),
                             QStringLiteral("FROM ") + NomeTabTextoXml,
                             QStringLiteral("WHERE CNPJ_EMIT = :CNPJ_EMIT OR CNPJ_DEST = :CNPJ_DEST"),
                             // A fixed order, so that the numbers of the written files are too.
                             QStringLiteral("ORDER BY DATA_EMISSAO, CHAVE")};
    // A failure of the caller's step passes on as it is.
    std::exception_ptr doPasso;
    try {
        dmdb_.GaranteConexao();
        fb::Query q(*db_, tr_);
        q.SQL() << linhas;
        q.ParamByName(QStringLiteral("CNPJ_EMIT")).setAsInteger(cnpj);
        q.ParamByName(QStringLiteral("CNPJ_DEST")).setAsInteger(cnpj);
        // The texts stay in the database until their row is handed on.
        fb::SetBlobsOnDemand(q, true);
        q.Open();
        fb::ForEachRow(q, [&](const fb::Query& r) {
            TextoXmlCnpj t;
            t.chave = r.FieldByName(QStringLiteral("CHAVE")).AsString().trimmed();
            t.cnpjEmit = r.FieldByName(QStringLiteral("CNPJ_EMIT")).AsInt64();
            t.cnpjDest = r.FieldByName(QStringLiteral("CNPJ_DEST")).AsInt64();
            t.ano = r.FieldByName(QStringLiteral("ANO_EMISSAO")).AsInteger();
            t.mes = r.FieldByName(QStringLiteral("MES_EMISSAO")).AsInteger();
            t.texto = fb::StoredBlob(r, QStringLiteral("TEXTO"));
            try {
                le(t);
            } catch (...) {
                doPasso = std::current_exception();
                throw;
            }
        });
        q.Close();
    } catch (const std::exception& e) {
        if (doPasso) std::rethrow_exception(doPasso);
        Falha(QStringLiteral("erro rotina dmarquivos2::AbreCsTextosXmls:\n") + consulta::TextoDoErro(e), Trata::S, linhas);
    }
}

}  // namespace miraduto
