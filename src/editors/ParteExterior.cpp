/*
 * Tells whether the party read for a note lies abroad and finds or creates its row in the
 * register. PaisEstrangeiro reads the country, ParteDoExterior adds the tests on documents and UF,
 * and neither touches the database. CadastroExterior::Chave looks the party up and inserts it if
 * no row matches. Blank fields pass through TextoOuNulo on both the search and the insert, so a
 * row written here is found again by the same values. Chave does not itself call ParteDoExterior,
 * so choosing which parties to register is left to the caller.
 */
#include "editors/ParteExterior.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasgerais.h"
#include "db/query/TransfXmlComum.h"
#include "fb/BoundCommand.h"
#include "imports/nfe/RegistrosArmazemXml.h"

namespace {

// Turns blank text into SQL NULL and trims the rest. The searches in Chave rely on NULL for a
// missing field; an empty string stored instead would not match IS NULL.
fb::Value TextoOuNulo(const QString& t) {
    const QString limpo = t.trimmed();
    return limpo.isEmpty() ? fb::Value() : fb::Value(limpo);
}

}  // namespace

bool PaisEstrangeiro(const TInfEmitDest2& parte) {
    // The country's code decides when the note gives one; its name only
    // without a code.
    const QString codigo = Rotinasgerais::SoDigitos(parte.CPais);
    // A code holding text but no digits counts as foreign. The comparison is by number, so "1058"
    // and "01058" both mean Brazil.
    if (!parte.CPais.trimmed().isEmpty()) return codigo.isEmpty() || codigo.toLongLong() != kCodigoPaisBrasil;
    const QString nome = parte.XPais.trimmed().toUpper();
    return !nome.isEmpty() && nome != QLatin1String("BRASIL") && nome != QLatin1String("BRAZIL");
}

bool ParteDoExterior(const TInfEmitDest2& parte) {
    // Looks at digits alone, so a CNPJ or CPF made up of punctuation counts as absent.
    if (!parte.Ok || !Rotinasgerais::SoDigitos(parte.Cnpj).isEmpty() || !Rotinasgerais::SoDigitos(parte.Cpf).isEmpty())
        return false;
    return parte.Uf.trimmed().compare(QLatin1String(kUfExterior), Qt::CaseInsensitive) == 0 || PaisEstrangeiro(parte);
}

QString PaisDaParte(const TInfEmitDest2& parte) {
    const QString nome = parte.XPais.trimmed();
    return nome.isEmpty() ? parte.CPais.trimmed() : nome;
}

CadastroExterior::CadastroExterior(fb::Database& db, fb::Transaction& tr) : db_(db), tr_(tr) {}

CadastroExterior::~CadastroExterior() = default;

qint64 CadastroExterior::Chave(const TInfEmitDest2& parte, bool& cadastrou) {
    cadastrou = false;
    const QString minima = QString::number(kChaveMinimaExterior);
    const QString tabela = Geralbrevanton::AUD_04_EMIT_DESTIN;
    // The four statements are built together, so this one pointer stands for them all.
    if (!procura_) {
        porId_ = std::make_unique<fb::BoundCommand>(
            db_, tr_,
            QStringLiteral("SELECT MIN( CODIGO ) FROM ") + tabela + QStringLiteral(" WHERE CODIGO > ") + minima +
                QStringLiteral(" AND CNPJ IS NULL AND ID_ESTRANGEIRO = CAST( ? AS VARCHAR(20) )"));
        // A name or a country left out matches only a row without it; a row
        // with an idEstrangeiro is found by it alone.
        procura_ = std::make_unique<fb::BoundCommand>(
            db_, tr_,
            QStringLiteral("SELECT MIN( CODIGO ) FROM ") + tabela + QStringLiteral(" WHERE CODIGO > ") + minima +
                QStringLiteral(" AND CNPJ IS NULL AND ID_ESTRANGEIRO IS NULL "
                               "AND NOME IS NOT DISTINCT FROM CAST( ? AS VARCHAR(200) ) "
                               "AND END_PAIS IS NOT DISTINCT FROM CAST( ? AS VARCHAR(60) )"));
        maior_ = std::make_unique<fb::BoundCommand>(
            db_, tr_,
            QStringLiteral("SELECT COALESCE( MAX( CODIGO ), ") + minima + QStringLiteral(" ) FROM ") + tabela +
                QStringLiteral(" WHERE CODIGO > ") + minima);
        insere_ = std::make_unique<fb::BoundCommand>(
            db_, tr_,
            QStringLiteral("INSERT INTO ") + tabela +
                QStringLiteral(" ( CODIGO, INSCRICAO, CNPJ, NOME, FANTASIA, END_LOGRAD_NOME, END_NUMERO, END_COMPLEM, "
                               "END_BAIRRO, END_CEP, END_MUNICIPIO, END_UF, END_PAIS, ID_ESTRANGEIRO ) VALUES ( ?, 0, NULL, "
                               "?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ? )"));
    }
    const fb::Value nome = TextoOuNulo(parte.XNome), pais = TextoOuNulo(PaisDaParte(parte));
    // The municipality the NF-e gives every party abroad, when the note left it out.
    const QString municipio = parte.XMun.trimmed().isEmpty() ? QStringLiteral("EXTERIOR") : parte.XMun;
    const fb::Value id = TextoOuNulo(parte.IdEstrangeiro);
    // MIN without GROUP BY gives one row even when nothing matches, holding NULL, hence the null
    // test below as well.
    const std::vector<fb::Value> achado = id.isNull() ? procura_->FirstRow({nome, pais}) : porId_->FirstRow({id});
    if (!achado.empty() && !achado[0].isNull()) return achado[0].toInt64();
    const std::vector<fb::Value> maior = maior_->FirstRow({});
    // With no foreign row yet, the first key is 100000000000000 + 1 = 100000000000001; if the
    // highest is 100000000000007, the next is 100000000000008.
    const qint64 chave = (maior.empty() || maior[0].isNull() ? kChaveMinimaExterior : maior[0].toInt64()) + 1;
    // Runs on the transaction given to the constructor and is not committed here.
    insere_->Execute({fb::Value(int64_t(chave)), nome, TextoOuNulo(parte.XFant), TextoOuNulo(parte.XLgr),
                      TextoOuNulo(parte.Nro), TextoOuNulo(parte.XCpl), TextoOuNulo(parte.XBairro),
                      TextoOuNulo(parte.Cep), TextoOuNulo(municipio), fb::Value(QLatin1String(kUfExterior)), pais, id});
    cadastrou = true;
    return chave;
}
