#include "registers/ArquivoTransfereMva.h"

#include "records/Geralbrevanton.h"
#include "common/Rotinasfirebird.h"
#include "common/Rotinasgerais.h"
#include "common/RotinasgeraisArquivos.h"
#include "db/application/Tdmdbapl.h"
#include "db/query/Tdmarquivos.h"
#include "fb/BoundCommand.h"
#include "fb/Error.h"
#include "text/BrFormat.h"
#include "text/Citacao.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"
#include "text/LeitorRegistros.h"
#include "text/ValueText.h"


#include <cstdint>
#include <memory>

using namespace Geralbrevanton;

namespace TransfereMva {

namespace {

// Codigo: an NCM or a CEST as typed; Codigos: the NCMs an annex lists for
// its item. Both are stored as written, but a cut one shows (a code of no
// fixed length closing a line without its end leaves that line out).
enum class Tipo { Texto, Codigo, Codigos, Data, Numero, Inteiro };

// A field from position 3 of a record on: its column, its kind, whether the
// column takes no NULL, the most characters of a text (0: not a text), and
// whether the writer trims it.
struct Campo {
    const char* coluna;
    Tipo tipo;
    bool exigido;
    int largura;
    bool apara;
};

struct Registro_ {
    const char* codigo;
    const char* colunaPai;  // nullptr: the vigency
    int pai;                // the record type of the parent, -1 for the vigency
    std::vector<Campo> campos;
};

constexpr int kDescricao = 1000;
constexpr int kAnexo = 100;
// The fields before the columns: the record type, the row's key and its
// parent's key.
constexpr int kPrimeiraColuna = 3;

const std::vector<Registro_>& Registros() {
    static const std::vector<Registro_> r = {
        {"0001", nullptr, -1,
         {{"DATA_INICIO", Tipo::Data, false, 0, false},
          {"DATA_FIM", Tipo::Data, false, 0, false},
          {"DESCRICAO", Tipo::Texto, false, kDescricao, true}}},
        {"0002", "CODVIGENCIA", 0,
         {{"DESCRICAO", Tipo::Texto, false, kDescricao, true}, {"ITEM_ANEXO1", Tipo::Texto, false, kAnexo, true}}},
        {"0003", "CODGRUPO", 1,
         {{"DESCRICAO", Tipo::Texto, false, kDescricao, true}, {"ITEM_ANEXO1", Tipo::Texto, false, kAnexo, true}}},
        {"0004", "CODSUBGRUPO", 2,
         {{"DESCRICAO", Tipo::Texto, false, kDescricao, false},
          {"ITEM_ANEXO1", Tipo::Texto, false, kAnexo, false},
          {"NCM_ANEXO1", Tipo::Codigos, false, kDescricao, true}}},
        {"0005", "CODITEM", 3,
         {{"DESCRICAO", Tipo::Texto, true, kDescricao, false},
          {"ITEM_ANEXO1", Tipo::Texto, false, kAnexo, false},
          {"MVA", Tipo::Numero, true, 0, true}}},
        {"0006", "CODITEM", 3,
         {{"NCM", Tipo::Codigo, true, 20, false},
          {"ITEM_ANEXO1", Tipo::Texto, false, kAnexo, false},
          {"CONTROLE", Tipo::Inteiro, false, 0, true}}},
        {"0007", "CODITEM", 3,
         {{"CEST", Tipo::Codigo, true, 20, false},
          {"OBS", Tipo::Texto, false, kAnexo, false},
          {"CONTROLE", Tipo::Inteiro, false, 0, true}}},
    };
    return r;
}

// The layout of each record type, in type order: the type, the two keys
// (digits, as the writer's database gives them), then the columns. The
// writer writes every separator, an empty last column too.
const QList<text::LeiauteRegistros>& Leiautes() {
    static const QList<text::LeiauteRegistros> leiautes = [] {
        QList<text::LeiauteRegistros> r;
        for (const Registro_& reg : Registros()) {
            text::LeiauteRegistros l;
            l.separador = QLatin1Char('|');
            l.todosOsSeparadores = true;
            l.campos << text::CampoPalavra(QStringLiteral("TIPO"), {QLatin1String(reg.codigo)})
                     << text::CampoCodigo(QStringLiteral("CODIGO"), 0)
                     << text::CampoCodigo(reg.colunaPai ? QLatin1String(reg.colunaPai) : QStringLiteral("CODIGO"), 0);
            for (const Campo& c : reg.campos) {
                const QString nome = QLatin1String(c.coluna);
                switch (c.tipo) {
                case Tipo::Texto:
                    l.campos << text::CampoTexto(nome, c.largura, !c.exigido);
                    break;
                case Tipo::Codigo:
                    l.campos << text::CampoCodigoComoEscrito(nome, c.largura, !c.exigido);
                    break;
                case Tipo::Codigos:
                    l.campos << text::CampoCodigosComoEscritos(nome, c.largura, !c.exigido);
                    break;
                case Tipo::Data:
                    l.campos << text::CampoDataLivre(nome, !c.exigido);
                    break;
                case Tipo::Numero:
                    // The MVA column holds a double, written by the text of
                    // its value: read in as many places as it is written.
                    l.campos << text::CampoReal(nome, !c.exigido);
                    break;
                case Tipo::Inteiro:
                    l.campos << text::CampoNumero(nome, 0, !c.exigido);
                    break;
                }
            }
            l.minimo = int(l.campos.size());
            r << l;
        }
        return r;
    }();
    return leiautes;
}

QString Aparado(const QString& texto) { return Rotinasgerais::Trim(texto); }

// The value of a field the reading took: a text as written (NULL when it
// holds only blanks), a date, the MVA in its places, a whole number.
fb::Value Valor(const Campo& c, const QString& lido) {
    if (Aparado(lido).isEmpty()) return fb::Value();
    switch (c.tipo) {
    case Tipo::Texto:
    case Tipo::Codigo:
    case Tipo::Codigos:
        return fb::Value(fb::Value::Storage(lido));
    case Tipo::Data:
        return fb::Value(fb::Value::Storage(text::LeDataLivre(lido)));
    case Tipo::Numero: {
        qint64 n = 0;
        int casas = 0;
        text::LeNumeroLivre(lido, QLatin1Char(','), n, casas);
        return fb::Value(fb::Value::Storage(fb::Decimal{n, -casas}));
    }
    case Tipo::Inteiro: {
        qint64 n = 0;
        text::LeNumeroBr(lido, 0, n);
        return fb::Value(fb::Value::Storage(int64_t(n)));
    }
    }
    return fb::Value();
}

QString Numerada(int numero, const QString& texto) {
    return QStringLiteral("linha ") + QString::number(numero) + QStringLiteral(": ") + texto;
}

// What the import's list says of a row: its values, "|" between them.
QString Gravado(const std::vector<fb::Value>& valores) {
    QStringList t;
    for (const fb::Value& v : valores) t << (v.isNull() ? QString() : v.toString());
    return t.join(QLatin1Char('|'));
}

// The transfer file in the list of imports of delimited files, a kind of
// record each: a good line of the kind under the lines of its parents.
const bool kImportacao = [] {
    const char* const boas[NumeroTipos] = {
        "0001|1|1|01/01/2020|31/12/2020|TABELA S\xC3O JO\xC3O",
        "0002|3|1|BEBIDAS \xC1|1",
        "0003|4|3|\xC1GUAS|1.1",
        "0004|5|4|\xC1GUA MINERAL|1.1.1|2201",
        "0005|6|5|Com Al\xEDquota de 4%|1.1.1|40,500000000",
        "0006|8|5|2201|ANEXO \xC1|17",
        "0007|9|5|0300100|\xC1GUA|12",
    };
    const char* const gravados[NumeroTipos] = {
        "01/01/2020|31/12/2020|TABELA SÃO JOÃO",
        "BEBIDAS Á|1",
        "ÁGUAS|1.1",
        "ÁGUA MINERAL|1.1.1|2201",
        "Com Alíquota de 4%|1.1.1|40,5",
        "2201|ANEXO Á|17",
        "0300100|ÁGUA|12",
    };
    for (int tipo = 0; tipo < NumeroTipos; ++tipo) {
        text::ImportacaoDelimitada i;
        i.nome = QStringLiteral("transferência de MVA: registro ") + QLatin1String(Registros()[size_t(tipo)].codigo);
        i.leiaute = Leiautes().at(tipo);
        for (int pai = Registros()[size_t(tipo)].pai; pai >= 0; pai = Registros()[size_t(pai)].pai)
            i.cabecalho.prepend(QByteArray(boas[pai]) + "\r\n");
        i.linhaBoa = boas[tipo];
        i.gravadoBom = QString::fromUtf8(gravados[tipo]);
        i.importa = [tipo](const QString& arquivo) {
            text::ResultadoImportacao r;
            const std::optional<QByteArray> bytes = text::LeArquivoInteiro(arquivo);
            if (!bytes) {
                r.mensagem = QStringLiteral("arquivo ") + arquivo + QStringLiteral(" não pode ser aberto");
                return r;
            }
            const Leitura l = Le(*bytes);
            r.aceito = l.ok() && !l.linhas.empty();
            r.mensagem = (l.erros + l.avisos).join(QLatin1Char('\n'));
            if (!l.ok()) return r;
            for (const Linha& linha : l.linhas)
                if (linha.tipo == tipo) r.gravados << Gravado(l.Valores(linha));
            return r;
        };
        text::RegistraImportacao(i);
    }
    return true;
}();

}  // namespace

const QStringList& Tabelas(int modo) {
    static const QStringList apl{AA0140MVA_VIGENCIA, AA0141MVA_GR,      AA0142MVA_SUBGR,  AA0143MVA_ITENS,
                                 AA0144MVA_SUBITENS, AA0145MVA_IT_NCM, AA0146MVA_IT_CEST};
    static const QStringList aud{AUD_100MVA_VIGENCIA, AUD_101MVA_GR,      AUD_102MVA_SUBGR,   AUD_103MVA_ITENS,
                                 AUD_103MVA_SUBITENS, AUD_1031MVA_IT_NCM, AUD_1032MVA_IT_CEST};
    return modo == 1 ? apl : aud;
}

const QStringList& TabelasGenerators(int modo) {
    return modo == 1 ? Tdmdbapl::TabelasMva() : Tdmarquivos::TabelasMvaEmpresa();
}

Leitura Le(const QByteArray& conteudo) {
    Leitura r;
    r.conteudo = conteudo;
    const std::vector<Registro_>& registros = Registros();
    std::array<bool, NumeroTipos> lido{};
    text::LeitorRegistros leitor(Leiautes(), r.conteudo);
    text::Registro registro;
    qsizetype recusasDitas = 0;
    // The refusals of the reading and of the tree, in the order of the lines.
    // A refused line of a known type is named once: the rows under it are
    // not named again for the parent it was.
    const auto recusasDaLeitura = [&] {
        for (; recusasDitas < leitor.Recusas().size(); ++recusasDitas) {
            r.erros << leitor.Recusas().at(recusasDitas);
            if (const int tipo = leitor.TiposDasRecusas().at(recusasDitas); tipo >= 0) lido[size_t(tipo)] = true;
        }
    };
    while (leitor.Proximo(registro)) {
        recusasDaLeitura();
        const int tipo = registro.Tipo();
        const Registro_& reg = registros[size_t(tipo)];
        const int numero = registro.Linha();
        if (reg.pai >= 0 && !lido[size_t(reg.pai)]) {
            r.erros << Numerada(numero, QStringLiteral("registro ") + QLatin1String(reg.codigo) +
                                            QStringLiteral(" sem um registro ") +
                                            QLatin1String(registros[size_t(reg.pai)].codigo) +
                                            QStringLiteral(" antes dele"));
            continue;
        }
        bool boa = true;
        for (size_t c = 0; c < reg.campos.size() && boa; ++c) {
            const int k = kPrimeiraColuna + int(c);
            // A text of control characters alone is stored as none: a column
            // that takes no NULL refuses it as empty.
            if (reg.campos[c].tipo == Tipo::Texto && reg.campos[c].exigido && Aparado(registro.Texto(k)).isEmpty()) {
                r.erros << Numerada(numero, QStringLiteral("campo ") + QString::number(k + 1) + QStringLiteral(" (") +
                                                QLatin1String(reg.campos[c].coluna) + QStringLiteral("): vazio"));
                boa = false;
            }
            if (!boa || reg.campos[c].tipo != Tipo::Inteiro || registro.Vazio(k)) continue;
            const qint64 n = registro.Numero(k);
            if (n < INT32_MIN || n > INT32_MAX) {
                r.erros << Numerada(numero, QStringLiteral("campo ") + QString::number(k + 1) + QStringLiteral(" (") +
                                                QLatin1String(reg.campos[c].coluna) + QStringLiteral("): '") +
                                                text::Cita(registro.Texto(k)) +
                                                QStringLiteral("' não cabe numa coluna de número inteiro"));
                boa = false;
            }
        }
        if (!boa) continue;
        lido[size_t(tipo)] = true;
        r.linhas.push_back(
            Linha{numero, tipo, leitor.InicioDaLinha(), int(leitor.BytesDaLinha()), leitor.LinhaUtf8()});
    }
    recusasDaLeitura();
    r.naoVazias = int(r.linhas.size()) + int(r.erros.size());
    // What the reading found beside its refusals: a last line without its
    // end, the lines in UTF-8.
    r.avisos = leitor.Avisos().mid(leitor.Recusas().size());
    return r;
}

std::vector<fb::Value> Leitura::Valores(const Linha& l) const {
    const Registro_& reg = Registros().at(size_t(l.tipo));
    const char* bytes = conteudo.constData() + l.inicio;
    const QString linha = l.utf8 ? QString::fromUtf8(bytes, l.tamanho) : text::Cp1252::decode(bytes, l.tamanho);
    // Read whole when the file was: the same bytes, the same fields.
    QStringList campos;
    text::CortaCampos(linha, QLatin1Char('|'), false, campos);
    if (campos.size() < kPrimeiraColuna + qsizetype(reg.campos.size()))
        throw Rotinasgerais::Erro(Numerada(l.numero, QStringLiteral("linha mudou")));
    std::vector<fb::Value> valores;
    valores.reserve(reg.campos.size());
    for (size_t c = 0; c < reg.campos.size(); ++c) valores.push_back(Valor(reg.campos[c], campos.at(kPrimeiraColuna + int(c))));
    return valores;
}

Gravacao Grava(fb::Database& db, fb::Transaction& tr, int modo, const Leitura& leitura,
               const std::function<bool(int)>& aCadaLinha) {
    const std::vector<Registro_>& registros = Registros();
    const QStringList& tabelas = Tabelas(modo);
    std::vector<std::unique_ptr<fb::BoundCommand>> insere, chave;
    for (size_t t = 0; t < registros.size(); ++t) {
        const Registro_& reg = registros[t];
        QStringList colunas{QStringLiteral("CODIGO")};
        if (reg.colunaPai) colunas << QLatin1String(reg.colunaPai);
        for (const Campo& c : reg.campos) colunas << QLatin1String(c.coluna);
        QStringList marcas;
        for (qsizetype i = 0; i < colunas.size(); ++i) marcas << QStringLiteral("?");
        insere.push_back(std::make_unique<fb::BoundCommand>(
            db, tr,
            QStringLiteral("INSERT INTO ") + tabelas.at(int(t)) + QStringLiteral(" (") +
                colunas.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marcas.join(QStringLiteral(", ")) +
                QLatin1Char(')')));
        chave.push_back(std::make_unique<fb::BoundCommand>(
            db, tr, QStringLiteral("EXECUTE PROCEDURE ") + Rotinasfirebird::NomeProcedureGenerator(tabelas.at(int(t)))));
    }
    Gravacao g;
    // The new key last given to a vigency, a group, a subgroup and an item.
    std::array<int64_t, 4> ultimo{};
    std::vector<fb::Value> valores;
    for (const Linha& l : leitura.linhas) {
        if (aCadaLinha && !aCadaLinha(g.total)) throw Interrompida();
        const Registro_& reg = registros[size_t(l.tipo)];
        try {
            const std::vector<fb::Value> k = chave[size_t(l.tipo)]->FirstRow({});
            if (k.empty()) throw Rotinasgerais::Erro(QStringLiteral("o procedimento de chaves não deu valor"));
            const int64_t codigo = k.front().toInt64();
            valores.clear();
            valores.push_back(fb::Value(fb::Value::Storage(codigo)));
            if (reg.pai >= 0) valores.push_back(fb::Value(fb::Value::Storage(ultimo[size_t(reg.pai)])));
            const std::vector<fb::Value> campos = leitura.Valores(l);
            valores.insert(valores.end(), campos.begin(), campos.end());
            insere[size_t(l.tipo)]->Execute(valores);
            if (l.tipo < 4) ultimo[size_t(l.tipo)] = codigo;
        } catch (const fb::Error& e) {
            throw Rotinasgerais::Erro(Numerada(l.numero, e.message()));
        }
        ++g.porTipo[size_t(l.tipo)];
        ++g.total;
    }
    Rotinasfirebird::AcertaGeneratorsMaxCodigo(tr, TabelasGenerators(modo));
    return g;
}

// ----------------------------------------------------------------- writing

QString Registro(int tipo, const fb::Query& q, Substituicoes& subst) {
    const Registro_& reg = Registros().at(size_t(tipo));
    const QString codigo = q.FieldByName(QStringLiteral("CODIGO")).AsString();
    QString linha = QLatin1String(reg.codigo) + QLatin1Char('|') + codigo + QLatin1Char('|') +
                    (reg.colunaPai ? q.FieldByName(QLatin1String(reg.colunaPai)).AsString() : codigo);
    for (const Campo& c : reg.campos) {
        const fb::Field f = q.FieldByName(QLatin1String(c.coluna));
        // A floating value in its digits, never an exponent the reading of
        // the file would refuse.
        const QString valor =
            f.DataType() == fb::FieldType::Float && !f.IsNull() ? text::FloatToFixedStr(f.AsFloat()) : f.AsString();
        linha += QLatin1Char('|') + subst.Limpo(c.apara ? Aparado(valor) : valor);
    }
    return linha;
}

}  // namespace TransfereMva
