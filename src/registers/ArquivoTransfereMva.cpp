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

#include <QRegularExpression>

#include <cstdint>
#include <memory>

using namespace Geralbrevanton;

namespace TransfereMva {

namespace {

enum class Tipo { Texto, Data, Numero, Inteiro };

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
          {"NCM_ANEXO1", Tipo::Texto, false, kDescricao, true}}},
        {"0005", "CODITEM", 3,
         {{"DESCRICAO", Tipo::Texto, true, kDescricao, false},
          {"ITEM_ANEXO1", Tipo::Texto, false, kAnexo, false},
          {"MVA", Tipo::Numero, true, 0, true}}},
        {"0006", "CODITEM", 3,
         {{"NCM", Tipo::Texto, true, 20, false},
          {"ITEM_ANEXO1", Tipo::Texto, false, kAnexo, false},
          {"CONTROLE", Tipo::Inteiro, false, 0, true}}},
        {"0007", "CODITEM", 3,
         {{"CEST", Tipo::Texto, true, 20, false},
          {"OBS", Tipo::Texto, false, kAnexo, false},
          {"CONTROLE", Tipo::Inteiro, false, 0, true}}},
    };
    return r;
}

QString Aparado(const QString& texto) { return Rotinasgerais::Trim(texto); }

// The value of one field, or the reason it cannot be taken. A text is taken
// as the store holds it, what was replaced noted in trocas under onde.
bool LeCampo(const Campo& c, const QString& lido, fb::Value& valor, QString& erro,
             Rotinasgerais::TrocasCaracteres& trocas, const QString& onde) {
    const QString texto = c.tipo == Tipo::Texto ? trocas.Troca(lido, onde, QLatin1String(c.coluna)) : lido;
    const QString nome = QLatin1String(c.coluna);
    if (Aparado(texto).isEmpty()) {
        if (c.exigido) {
            erro = nome + QStringLiteral(" vazio");
            return false;
        }
        valor = fb::Value();
        return true;
    }
    switch (c.tipo) {
    case Tipo::Texto:
        if (texto.size() > c.largura) {
            erro = nome + QStringLiteral(" com ") + QString::number(texto.size()) +
                   QStringLiteral(" caracteres, mais que os ") + QString::number(c.largura) +
                   QStringLiteral(" da coluna");
            return false;
        }
        valor = fb::Value(fb::Value::Storage(texto));
        return true;
    case Tipo::Data: {
        static const QRegularExpression forma(QStringLiteral("^\\s*\\d{1,2}/\\d{1,2}/\\d{4}\\s*$"));
        QDate d;
        if (!forma.match(texto).hasMatch() || !text::TryStrToDate(texto, d)) {
            erro = nome + QStringLiteral(" não é uma data: '") + text::Cita(texto) + QLatin1Char('\'');
            return false;
        }
        valor = fb::Value(fb::Value::Storage(d));
        return true;
    }
    case Tipo::Numero:
    case Tipo::Inteiro: {
        fb::Decimal n;
        try {
            n = Rotinasgerais::ValidaValorDigitado(nome, texto);
        } catch (const Rotinasgerais::Erro& e) {
            erro = e.message();
            return false;
        }
        if (c.tipo == Tipo::Numero) {
            valor = fb::Value(fb::Value::Storage(n));
            return true;
        }
        const fb::Decimal inteiro = n.rescaled(0);
        if (!(inteiro == n) || inteiro.value < INT32_MIN || inteiro.value > INT32_MAX) {
            erro = nome + QStringLiteral(" não é um número inteiro: '") + text::Cita(texto) + QLatin1Char('\'');
            return false;
        }
        valor = fb::Value(fb::Value::Storage(int64_t(inteiro.value)));
        return true;
    }
    }
    return false;
}

QString Numerada(int numero, const QString& texto) {
    return QStringLiteral("linha ") + QString::number(numero) + QStringLiteral(": ") + texto;
}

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

QString TextoTipoNaoPrevisto(const QString& tipo) {
    // A binary line would put its raw bytes into the message: only the
    // printable start is shown.
    constexpr int kMostrados = 20;
    QString inicio;
    for (const QChar c : tipo) {
        if (!c.isPrint() || c == QChar::ReplacementCharacter || inicio.size() == kMostrados) break;
        inicio += c;
    }
    if (inicio.size() < tipo.size()) inicio += inicio.isEmpty() ? QStringLiteral("sem texto legível") : QStringLiteral("...");
    return QStringLiteral("ERRO ROTINA TFrCadastros::Button192Click: \n tipo de linha (") + inicio +
           QStringLiteral(") não previsto");
}

Leitura Le(const QByteArray& conteudo) {
    Leitura r;
    const std::vector<Registro_>& registros = Registros();
    std::array<bool, NumeroTipos> lido{};
    int numero = 0;
    int primeiraUtf8 = 0;
    int ultimaSemFim = 0;
    // The bytes as they are: a line is decoded again from where it lies in
    // the file when stored, UTF-8 or not as the reading found it.
    text::LeitorLinhas leitor(conteudo, text::EntregaUtf8::ComoEstao);
    QByteArrayView vista;
    for (qint64 inicioLinha = 0; leitor.Proxima(vista); inicioLinha = leitor.BytesLidos()) {
        // The mark opening the file is no part of the first line.
        if (numero == 0 && leitor.Relatorio().MarcaUtf8()) inicioLinha = 3;
        const qsizetype n = vista.size();
        const QByteArray bytes = QByteArray::fromRawData(vista.data(), n);
        ++numero;
        // A NUL would go into a value as it stands (or hide a line of blanks).
        const QString nul = Rotinasgerais::ByteNulDaLinha(bytes);
        if (!nul.isEmpty()) {
            ++r.naoVazias;
            r.erros << Numerada(numero, nul);
            continue;
        }
        const bool utf8 = leitor.LinhaUtf8();
        const QString linha = utf8 ? QString::fromUtf8(bytes) : text::Cp1252::decode(bytes);
        if (Aparado(linha).isEmpty()) continue;
        if (!leitor.FimDeLinha()) ultimaSemFim = numero;
        if (utf8 && primeiraUtf8 == 0) primeiraUtf8 = numero;
        ++r.naoVazias;
        const QStringList campos = linha.split(QLatin1Char('|'), Qt::KeepEmptyParts);
        int tipo = -1;
        for (size_t i = 0; i < registros.size(); ++i)
            if (campos.at(0) == QLatin1String(registros[i].codigo)) tipo = int(i);
        if (tipo < 0) {
            r.erros << Numerada(numero, TextoTipoNaoPrevisto(campos.at(0)));
            continue;
        }
        const Registro_& reg = registros[size_t(tipo)];
        const int esperados = 3 + int(reg.campos.size());
        if (campos.size() != esperados) {
            r.erros << Numerada(numero, QStringLiteral("registro ") + campos.at(0) + QStringLiteral(" com ") +
                                            QString::number(campos.size()) + QStringLiteral(" campos, e não ") +
                                            QString::number(esperados));
            continue;
        }
        if (reg.pai >= 0 && !lido[size_t(reg.pai)]) {
            r.erros << Numerada(numero, QStringLiteral("registro ") + campos.at(0) +
                                            QStringLiteral(" sem um registro ") +
                                            QLatin1String(registros[size_t(reg.pai)].codigo) +
                                            QStringLiteral(" antes dele"));
            continue;
        }
        lido[size_t(tipo)] = true;
        bool boa = true;
        const QString onde = QStringLiteral("linha ") + QString::number(numero);
        for (size_t c = 0; c < reg.campos.size(); ++c) {
            fb::Value v;
            QString erro;
            if (!LeCampo(reg.campos[c], campos.at(int(c) + 3), v, erro, r.trocas, onde)) {
                r.erros << Numerada(numero, erro);
                boa = false;
                break;
            }
        }
        if (boa) r.linhas.push_back(Linha{numero, tipo, inicioLinha, int(n), utf8});
    }
    if (leitor.Relatorio().MarcaUtf8()) primeiraUtf8 = 1;
    if (primeiraUtf8 > 0) r.avisos << Rotinasgerais::AvisoLinhasUtf8(primeiraUtf8);
    // A last line without its end is checked as any other, and named.
    if (ultimaSemFim > 0) r.avisos << text::AvisoUltimaLinhaSemFim(ultimaSemFim);
    r.conteudo = conteudo;
    return r;
}

std::vector<fb::Value> Leitura::Valores(const Linha& l) const {
    const Registro_& reg = Registros().at(size_t(l.tipo));
    const char* bytes = conteudo.constData() + l.inicio;
    const QString linha = l.utf8 ? QString::fromUtf8(bytes, l.tamanho) : text::Cp1252::decode(bytes, l.tamanho);
    const QStringList campos = linha.split(QLatin1Char('|'), Qt::KeepEmptyParts);
    std::vector<fb::Value> valores;
    valores.reserve(reg.campos.size());
    // Noted when the file was read.
    Rotinasgerais::TrocasCaracteres jaNotadas;
    for (size_t c = 0; c < reg.campos.size(); ++c) {
        fb::Value v;
        QString erro;
        // Checked when the file was read: the bytes are the same.
        if (campos.size() <= int(c) + 3 || !LeCampo(reg.campos[c], campos.at(int(c) + 3), v, erro, jaNotadas, QString()))
            throw Rotinasgerais::Erro(Numerada(l.numero, erro.isEmpty() ? QStringLiteral("linha mudou") : erro));
        valores.push_back(v);
    }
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
        const QString valor = q.FieldByName(QLatin1String(c.coluna)).AsString();
        linha += QLatin1Char('|') + subst.Limpo(c.apara ? Aparado(valor) : valor);
    }
    return linha;
}

}  // namespace TransfereMva
