#include "imports/sintegra/LeituraSintegra.h"

#include "common/RotinasgeraisArquivos.h"

#include "imports/sintegra/TSintegraReg10e11.h"
#include "imports/sintegra/TSintegraReg50.h"
#include "imports/sintegra/TSintegraRegOutros.h"
#include "text/Cp1252.h"
#include "text/LeitorLinhas.h"

#include <QDate>
#include <QHash>
#include <QIODevice>
#include <QSet>

#include <algorithm>
#include <array>
#include <deque>
#include <exception>
#include <optional>
#include <utility>

SinkSintegra::~SinkSintegra() = default;

const char* const ComandoNaoPrevisto = "INSERT INTO TIPONAOPREV (CODIGO, CODTIPO10, CODTIPO, TEXTOREG) VALUES (?, ?, ?, ?)";

QString AvisoNotasSemCfop(const QStringList& numeros) {
    if (numeros.isEmpty()) return {};
    return QStringLiteral("%1 nota(s) sem CFOP: fora das listas de entradas e saídas e da estimativa de caixa (número(s) %2)")
        .arg(numeros.size())
        .arg(numeros.join(QStringLiteral(", ")));
}

bool CfopDeLista(const QString& cfop) {
    return !cfop.isEmpty() && QStringView(u"123567").contains(cfop.at(0));
}

QString ResultadoSintegra::TextoSituacao() const {
    // A run the user stopped is no error: nothing of it was written.
    if (interrompida && situacao != SituacaoSintegra::Importado) return QStringLiteral("CANCELADA");
    switch (situacao) {
        case SituacaoSintegra::Importado: return QStringLiteral("IMPORTADO");
        case SituacaoSintegra::Recusado: return QStringLiteral("RECUSADO");
        case SituacaoSintegra::Erro: break;
    }
    return QStringLiteral("ERRO");
}

// The lines come as written: each one in UTF-8 is decoded here, its
// characters the code page lacks kept, for the import to name them.
LinhasSintegra::LinhasSintegra(QIODevice& arquivo) : leitor_(arquivo, text::EntregaUtf8::ComoEstao) {}

LinhasSintegra::LinhasSintegra(const QByteArray& conteudo) : leitor_(conteudo, text::EntregaUtf8::ComoEstao) {}

LinhasSintegra::LinhasSintegra(const QString& caminho) : leitor_(caminho, text::EntregaUtf8::ComoEstao) {}

bool LinhasSintegra::Proxima(QString& linha) {
    // Line ends are the same bytes in both encodings: the bytes are split
    // first and each line is decoded on its own.
    QByteArrayView bruta;
    if (!leitor_.Proxima(bruta)) {
        fim_ = true;
        return false;
    }
    const QByteArray bytes = QByteArray::fromRawData(bruta.data(), bruta.size());
    const bool utf8 = leitor_.LinhaUtf8();
    if (utf8 && primeiraUtf8_ == 0) primeiraUtf8_ = leitor_.NumeroLinha();
    linha = utf8 ? QString::fromUtf8(bytes) : text::Cp1252::decode(bytes);
    ultimaComTexto_ = !std::all_of(linha.cbegin(), linha.cend(), [](QChar c) { return c.isSpace(); });
    return true;
}

QStringList LinhasSintegra::Avisos() const {
    QStringList avisos;
    if (primeiraUtf8_ > 0) avisos << Rotinasgerais::AvisoLinhasUtf8(primeiraUtf8_);
    // A last line without its end is read by its record's rule, and named.
    if (fim_ && !leitor_.FimDeLinha() && ultimaComTexto_)
        avisos << text::AvisoUltimaLinhaSemFim(leitor_.NumeroLinha());
    return avisos;
}

ExameSintegra ExaminaSintegra(QIODevice& arquivo) {
    ExameSintegra e;
    const qint64 inicio = arquivo.pos();
    {
        LinhasSintegra linhas(arquivo);
        QString linha;
        while (linhas.Proxima(linha))
            if (linhas.Numero() == 1) e.primeira = linha;
        e.linhas = linhas.Numero();
        e.avisos = linhas.Avisos();
    }
    arquivo.seek(inicio);
    return e;
}

ExameSintegra ExaminaSintegra(const QString& caminho) {
    ExameSintegra e;
    LinhasSintegra linhas(caminho);
    if (!linhas.Aberto()) {
        e.aberto = false;
        e.motivo = Rotinasgerais::MotivoFalhaArquivo(*linhas.Arquivo());
        return e;
    }
    QString linha;
    while (linhas.Proxima(linha))
        if (linhas.Numero() == 1) e.primeira = linha;
    e.linhas = linhas.Numero();
    e.avisos = linhas.Avisos();
    return e;
}

QString LinhaGuardavelSintegra(const QString& linha) {
    if (text::Cp1252::canEncode(linha)) return linha;
    return text::Cp1252::decode(text::Cp1252::encode(linha));
}

namespace {

constexpr int TamanhoRegistro = 126;

CabecalhoSintegra CabecalhoDe(const QStringList& colunas, const std::vector<fb::Value>& valores) {
    const auto valor = [&](const char* nome) {
        for (int i = 0; i < colunas.size() && size_t(i) < valores.size(); ++i)
            if (colunas.at(i).compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return valores[size_t(i)];
        return fb::Value();
    };
    return CabecalhoSintegra{valor("CNPJ"), valor("DATAINICIAL"), valor("DATAFINAL"), valor("CODFINALIDADE").toString().trimmed()};
}

QString Mensagem(const std::exception& e) { return QString::fromUtf8(e.what()); }

// A value raised by a layout: the line cannot be stored as its record.
struct Recusa {
    QString motivo;
};

bool SoDigitos(const QString& linha, int de, int ate) {
    for (int i = de; i < ate; ++i)
        if (linha.at(i) < u'0' || linha.at(i) > u'9') return false;
    return true;
}

// The CFOP a note without one takes from its items.
const char* const ComandoCfopDaNota = "UPDATE TIPO50 SET CFOP = ? WHERE CODIGO = ?";

// Whether a record-50 line has layout 3's shape: 126 characters, a valid
// date at positions 31-38, the amounts and the rate (57-125) all digits, the
// CFOP at 52-55 four digits or blank and the issuer at 56 P, T or blank.
// Layouts 1 and 2 hold the last digit of their three-digit CFOP at 56, so a
// line of theirs never has that shape. A blank issuer is said in
// emitenteEmBranco.
bool CabeNoLeiaute3(const QString& linha, bool& emitenteEmBranco) {
    if (linha.size() != TamanhoRegistro) return false;
    if (!QDate::fromString(linha.mid(30, 8), QStringLiteral("yyyyMMdd")).isValid()) return false;
    if (!SoDigitos(linha, 56, 125)) return false;
    const QStringView cfop = QStringView(linha).mid(51, 4);
    const bool cfopEmBranco = cfop.trimmed().isEmpty();
    if (!cfopEmBranco && !SoDigitos(linha, 51, 55)) return false;
    const QChar emitente = linha.at(55).toUpper();
    if (emitente != u'P' && emitente != u'T' && emitente != u' ') return false;
    emitenteEmBranco = emitente == u' ';
    return true;
}

// The record types and counts of a record-90 line: pairs of a type (2) and
// a count (8) from position 31 to 125, up to the first blank type.
QList<std::pair<QString, qint64>> TotaisDoRegistro90(const QString& linha) {
    QList<std::pair<QString, qint64>> l;
    for (int i = 30; i + 10 <= qMin<int>(linha.size(), 125); i += 10) {
        const QString tipo = linha.mid(i, 2);
        if (tipo.trimmed().isEmpty()) break;
        bool ok = false;
        const qint64 n = linha.mid(i + 2, 8).toLongLong(&ok);
        if (!ok) break;
        l.append({tipo, n});
    }
    return l;
}

// A note's key in the file: its issuer's CNPJ, its series and its number,
// one byte a character (a line as the store takes it holds only characters
// the code page has), so that a year of notes keeps little memory.
struct ChaveNota {
    std::array<char, 23> bytes;
    bool operator==(const ChaveNota&) const = default;
};

size_t qHash(const ChaveNota& k, size_t seed = 0) noexcept {
    return qHashBits(k.bytes.data(), k.bytes.size(), seed);
}

// The key of the note at those positions of a line of 126 characters.
ChaveNota ChaveDaNota(const QString& linha, int cnpj, int serie, int numero) {
    ChaveNota k;
    char* destino = k.bytes.data();
    for (const auto& [de, n] : {std::pair{cnpj, 14}, std::pair{serie, 3}, std::pair{numero, 6}})
        for (int i = de; i < de + n; ++i) *destino++ = char(text::Cp1252::byteOf(linha.at(i).unicode()));
    return k;
}

// The CFOP of a line at that position, a byte a character.
std::array<char, 4> CfopDaLinha(const QString& linha, int de) {
    std::array<char, 4> c;
    for (int i = 0; i < 4; ++i) c[size_t(i)] = char(text::Cp1252::byteOf(linha.at(de + i).unicode()));
    return c;
}

class Leitor {
public:
    Leitor(const ParametrosSintegra& p, SinkSintegra& sink, ResultadoSintegra& r) : p_(p), sink_(sink), r_(r) {}

    void Le(LinhasSintegra& linhas, int total);

private:
    // Record 10: false when the file is refused.
    bool ImportaTxtReg10(const QString& linha);
    void ImportaTxtReg11(const QString& linha, int numero);
    void Despacha(const QString& linha, int numero);
    qint64 ImportaTxtReg50(const QString& linha, int numero);
    qint64 ImportaTxtReg50_1(const QString& linha, int numero);
    qint64 ImportaTxtReg50_2(const QString& linha, int numero);
    qint64 ImportaTxtReg50_3(const QString& linha, int numero);
    void ImportaTxtReg51(const QString& linha, int numero);
    void ImportaTxtReg53(const QString& linha, int numero);
    void ImportaTxtReg54(const QString& linha, int numero);
    void ImportaTxtReg55(const QString& linha, int numero);
    void ImportaTxtReg60(const QString& linha, int numero);
    qint64 ImportaTxtReg60M(const QString& linha, int numero);
    void ImportaTxtReg60A(const QString& linha, int numero);
    void ImportaTxtReg60R(const QString& linha, int numero);
    void ImportaTxtReg61(const QString& linha, int numero);
    void ImportaTxtReg61M(const QString& linha, int numero);
    void ImportaTxtReg61R(const QString& linha, int numero);
    void ImportaTxtReg74(const QString& linha, int numero);
    void ImportaTxtReg75(const QString& linha, int numero);
    void ImportaTxtReg76(const QString& linha, int numero);
    void ImportaTxtReg77(const QString& linha, int numero);
    void ImportaTxtReg90(const QString& linha, int numero);
    void TipoRegistroNaoPrevisto(const QString& linha, int numero);
    void Bruta(const QString& linha, int numero, const QString& motivo);
    // The line to read: as the store takes it (LinhaGuardavelSintegra);
    // when that changed it, the original is kept until its row names the
    // fields the characters were in.
    QString Guardavel(const QString& linha, int numero);
    // The characters of the line replaced, named by the record's fields;
    // or, for a line kept raw, by its column TEXTOREG.
    void NomeiaTrocas(const TBaseSintegraReg& reg, int numero);
    void NomeiaTrocasDaBruta(int numero);
    // Splits the line with the layout and stores its row; a line the layout
    // refuses is kept raw with the reason. Returns the new key, 0 when raw.
    template <typename R, typename V>
    qint64 Armazena(R& reg, const QString& tabela, const QString& linha, int numero, V valores);

    const ParametrosSintegra& p_;
    SinkSintegra& sink_;
    ResultadoSintegra& r_;
    int codEstrutura_ = 0;
    TSintegraReg11 r11_;
    TSintegraReg50_3 r50_;
    TSintegraReg51 r51_;
    TSintegraReg53 r53_;
    TSintegraReg54 r54_;
    TSintegraReg60M r60m_;
    TSintegraReg60A r60a_;
    TSintegraReg60R r60r_;
    TSintegraReg74 r74_;
    TSintegraReg75 r75_;
    TSintegraReg90 r90_;
    QHash<QString, QString> comandos_;
    struct Trocada {
        QString original;
        int numero = 0;
    };
    std::optional<Trocada> trocada_;
    // The notes of this file, each with its CFOP, its key and the note of
    // the same CNPJ, series and number before it (-1 when none); the last
    // note of each CNPJ, series and number; the 60M rows by date and ECF
    // serial.
    struct Nota {
        qint64 codigo;
        std::array<char, 4> cfop;
        int anterior;
    };
    std::deque<Nota> notas_;
    QHash<ChaveNota, int> ultimaNota_;
    QHash<QString, qint64> reducoes_;
    // The one warning of layout-3 notes under an older structure (its
    // place among the warnings, -1 before the first), the notes stored so
    // and those of them with a blank issuer.
    int avisoLeiaute50_ = -1;
    int notasLeiaute3_ = 0;
    int notasEmBranco_ = 0;
    QString AvisoLeiaute50() const;
    // The notes stored with a blank CFOP or one no list takes, in file
    // order: key, number, the CFOP as stored ("" when blank) and, of a
    // blank one, the CFOPs of the items stored under it (a blank one as "").
    struct NotaSemCfop {
        qint64 codigo;
        QString numero;
        QString cfop;
        QSet<QString> cfopsDosItens;
    };
    std::vector<NotaSemCfop> semCfop_;
    QHash<qint64, size_t> posicaoSemCfop_;
    // Once every line is read: a blank note whose items all carry one CFOP
    // takes it; those that no list takes then are named in one warning,
    // with those that took one.
    void FechaNotasSemCfop();
    // Lines of the file per record type, and the counts its records 90 declare.
    QMap<QString, qint64> porTipo_;
    QList<std::pair<QString, qint64>> declarados_;
    int registros90_ = 0;
    void ConfereTotais();
};

template <typename R, typename V>
qint64 Leitor::Armazena(R& reg, const QString& tabela, const QString& linha, int numero, V valores) {
    if (linha.size() != TamanhoRegistro) {
        Bruta(linha, numero, QStringLiteral("tamanho %1, não %2").arg(linha.size()).arg(TamanhoRegistro));
        return 0;
    }
    std::vector<fb::Value> v;
    QString comando;
    qint64 chave = 0;
    try {
        reg.Limpa();
        reg.desmontaTexto(linha);
        auto it = comandos_.find(tabela);
        if (it == comandos_.end()) it = comandos_.insert(tabela, reg.ComandoParaTabela());
        comando = *it;
        if (comando.isEmpty()) throw Recusa{QStringLiteral("registro sem comando de gravação")};
        chave = sink_.Chave(tabela);
        reg.codigo = QString::number(chave);
        v = valores(reg);
    } catch (const Recusa& e) {
        Bruta(linha, numero, e.motivo);
        return 0;
    } catch (const std::exception& e) {
        Bruta(linha, numero, Mensagem(e).simplified());
        return 0;
    }
    NomeiaTrocas(reg, numero);
    sink_.Grava(tabela, comando, v);
    ++r_.linhasPorTabela[tabela];
    return chave;
}

QString Leitor::Guardavel(const QString& linha, int numero) {
    QString g = LinhaGuardavelSintegra(linha);
    if (g == linha)
        trocada_.reset();
    else
        trocada_ = Trocada{linha, numero};
    return g;
}

void Leitor::NomeiaTrocas(const TBaseSintegraReg& reg, int numero) {
    if (!trocada_ || trocada_->numero != numero) return;
    const QList<uint> caracteres = trocada_->original.toUcs4();
    const auto* dados = reinterpret_cast<const char32_t*>(caracteres.constData());
    const QString onde = QStringLiteral("linha %1").arg(numero);
    qsizetype inicio = 0;
    for (const auto& c : reg.campos) {
        if (inicio >= caracteres.size()) break;
        const qsizetype n = qMin<qsizetype>(c->tamanho, caracteres.size() - inicio);
        r_.trocas.Troca(QString::fromUcs4(dados + inicio, n), onde, c->nome);
        inicio += n;
    }
    trocada_.reset();
}

void Leitor::NomeiaTrocasDaBruta(int numero) {
    if (!trocada_ || trocada_->numero != numero) return;
    r_.trocas.Troca(trocada_->original, QStringLiteral("linha %1").arg(numero), QStringLiteral("TEXTOREG"));
    trocada_.reset();
}

void Leitor::Bruta(const QString& linha, int numero, const QString& motivo) {
    const QString tipo = linha.left(2);
    const qint64 chave = sink_.Chave(QStringLiteral("TIPONAOPREV"));
    sink_.Grava(QStringLiteral("TIPONAOPREV"), QString::fromLatin1(ComandoNaoPrevisto),
                {fb::Value(int64_t(chave)), fb::Value(int64_t(r_.codTipo10)), fb::Value(tipo),
                 fb::Value(linha.left(2000))});
    NomeiaTrocasDaBruta(numero);
    ++r_.linhasBrutas;
    r_.brutas << QStringLiteral("linha %1 (tipo %2): %3").arg(numero).arg(tipo, motivo);
}

bool Leitor::ImportaTxtReg10(const QString& lida) {
    const QString original = Guardavel(lida, 1);
    if (!original.startsWith(QLatin1String("10"))) {
        r_.situacao = SituacaoSintegra::Recusado;
        r_.motivo = QStringLiteral("não é arquivo SINTEGRA: a primeira linha não é o registro 10");
        return false;
    }
    if (const QString nul = Rotinasgerais::ByteNulDaLinha(original); !nul.isEmpty()) {
        r_.situacao = SituacaoSintegra::Recusado;
        r_.motivo = QStringLiteral("registro 10 ilegível: linha 1, ") + nul;
        return false;
    }
    QString linha = original;
    if (linha.size() > TamanhoRegistro) {
        r_.avisos << QStringLiteral("registro 10 de %1 caracteres: lidos os primeiros %2")
                         .arg(linha.size())
                         .arg(TamanhoRegistro);
        linha = linha.left(TamanhoRegistro);
    }
    TSintegraReg10 r10;
    std::vector<fb::Value> valores;
    try {
        r10.Limpa();
        r10.desmontaTexto(linha);
        if (!r10.ConfereCnpj(p_.cnpj)) {
            r_.situacao = SituacaoSintegra::Recusado;
            r_.motivo = QStringLiteral("arquivo não corresponde a este CNPJ (") + p_.cnpj + QStringLiteral(") != (") +
                        linha.mid(2, 14) + QStringLiteral(")");
            return false;
        }
        bool ok = false;
        const int ano = p_.exercicio.trimmed().toInt(&ok);
        if (!ok || !r10.ConfereAno(ano)) {
            r_.situacao = SituacaoSintegra::Recusado;
            r_.motivo = QStringLiteral("arquivo não corresponde a este exercício");
            return false;
        }
        codEstrutura_ = r10.Campo(9).valor.trimmed().toInt();
        // Codes outside the layout's lists are stored as read, and said.
        const struct {
            int campo;
            const char* nome;
            const char* validos;
            const char* lista;
        } codigos[] = {{9, "estrutura", "123", "1, 2 ou 3"},
                       {10, "natureza das operações", "123", "1, 2 ou 3"},
                       {11, "finalidade", "1235", "1, 2, 3 ou 5"}};
        for (const auto& c : codigos) {
            const QString v = r10.Campo(c.campo).valor;
            if (v.size() != 1 || !QByteArray(c.validos).contains(char(v.at(0).toLatin1())))
                r_.avisos << QStringLiteral("registro 10: código de %1 '%2' fora da tabela (%3)")
                                 .arg(QString::fromUtf8(c.nome), v, QString::fromUtf8(c.lista));
        }
        valores = r10.ValoresParaTabela(1);
    } catch (const std::exception& e) {
        r_.situacao = SituacaoSintegra::Recusado;
        r_.motivo = QStringLiteral("registro 10 ilegível: ") + Mensagem(e).simplified();
        return false;
    }
    const CabecalhoSintegra c = CabecalhoDe(r10.ColunasParaTabela(), valores);
    const QString recusa = sink_.Inicia(c, r_.avisos);
    if (!recusa.isEmpty()) {
        r_.situacao = SituacaoSintegra::Recusado;
        r_.motivo = recusa;
        return false;
    }
    r_.codTipo10 = sink_.Chave(QStringLiteral("TIPO10"));
    valores = r10.ValoresParaTabela(int(r_.codTipo10));
    NomeiaTrocas(r10, 1);
    sink_.Grava(QStringLiteral("TIPO10"), r10.ComandoParaTabela(), valores);
    ++r_.linhasPorTabela[QStringLiteral("TIPO10")];
    return true;
}

QString Leitor::AvisoLeiaute50() const {
    QString aviso = QStringLiteral("o registro 10 declara a estrutura %1, mas os registros 50 estão na estrutura 3 "
                                   "(CFOP de 4 dígitos, emitente P/T): lidos na estrutura 3")
                        .arg(codEstrutura_);
    if (notasEmBranco_ > 0)
        aviso += QStringLiteral("; %1 de %2 com emitente em branco, gravados vazios").arg(notasEmBranco_).arg(notasLeiaute3_);
    return aviso;
}

// The importers of the record types, one per type (and per subtype of 50,
// 60 and 61); each takes one line.
qint64 Leitor::ImportaTxtReg50(const QString& linha, int numero) {
    // Generators that declare an older structure in record 10 and write
    // their notes in layout 3: each line is read in the layout it fits.
    bool emitenteEmBranco = false;
    if (codEstrutura_ != 3 && CabeNoLeiaute3(linha, emitenteEmBranco)) {
        const bool primeira = avisoLeiaute50_ < 0;
        if (primeira) {
            avisoLeiaute50_ = int(r_.avisos.size());
            r_.avisos << QString();
        }
        const qint64 chave = ImportaTxtReg50_3(linha, numero);
        if (chave) {
            ++notasLeiaute3_;
            if (emitenteEmBranco) ++notasEmBranco_;
        }
        // The counts change the text only once a blank one was stored.
        if (primeira || notasEmBranco_ > 0) r_.avisos[avisoLeiaute50_] = AvisoLeiaute50();
        return chave;
    }
    switch (codEstrutura_) {
        case 1: return ImportaTxtReg50_1(linha, numero);
        case 2: return ImportaTxtReg50_2(linha, numero);
        case 3: return ImportaTxtReg50_3(linha, numero);
        default: break;
    }
    Bruta(linha, numero, QStringLiteral("registro 50 sob o código de estrutura %1 não é gravado").arg(codEstrutura_));
    return 0;
}

qint64 Leitor::ImportaTxtReg50_1(const QString& linha, int numero) {
    Bruta(linha, numero, QStringLiteral("registro 50 sob o código de estrutura 1 não é gravado"));
    return 0;
}

qint64 Leitor::ImportaTxtReg50_2(const QString& linha, int numero) {
    Bruta(linha, numero, QStringLiteral("registro 50 sob o código de estrutura 2 não é gravado"));
    return 0;
}

qint64 Leitor::ImportaTxtReg50_3(const QString& linha, int numero) {
    const int cod10 = int(r_.codTipo10);
    std::vector<fb::Value> gravados;
    const qint64 chave = Armazena(r50_, QStringLiteral("TIPO50"), linha, numero, [&](auto& r) {
        gravados = r.ValoresParaTabela(cod10);
        return gravados;
    });
    if (!chave) return 0;
    {
        const ChaveNota k = ChaveDaNota(linha, 2, 42, 45);
        const auto ultima = ultimaNota_.constFind(k);
        notas_.push_back({chave, CfopDaLinha(linha, 51), ultima == ultimaNota_.cend() ? -1 : *ultima});
        ultimaNota_.insert(k, int(notas_.size()) - 1);
    }
    const qsizetype coluna = r50_.ColunasParaTabela().indexOf(QStringLiteral("CFOP"));
    const fb::Value cfop = coluna >= 0 && size_t(coluna) < gravados.size() ? gravados[size_t(coluna)] : fb::Value();
    const QString cfopGravado = cfop.isNull() ? QString() : cfop.toString();
    const bool emBranco = linha.mid(51, 4).trimmed().isEmpty();
    if (emBranco || !CfopDeLista(cfopGravado)) {
        bool ok = false;
        const qint64 numeroNota = linha.mid(45, 6).toLongLong(&ok);
        if (emBranco) posicaoSemCfop_.insert(chave, semCfop_.size());
        semCfop_.push_back(
            {chave, ok ? QString::number(numeroNota) : linha.mid(45, 6).trimmed(), emBranco ? QString() : cfopGravado, {}});
    }
    return chave;
}

void Leitor::ImportaTxtReg11(const QString& linha, int numero) {
    Armazena(r11_, QStringLiteral("TIPO11"), linha, numero,
             [&](auto& r) { return r.ValoresParaTabela(QString::number(r_.codTipo10)); });
}

void Leitor::ImportaTxtReg51(const QString& linha, int numero) {
    const int cod10 = int(r_.codTipo10);
    Armazena(r51_, QStringLiteral("TIPO51"), linha, numero, [&](auto& r) { return r.ValoresParaTabela(cod10); });
}

void Leitor::ImportaTxtReg53(const QString& linha, int numero) {
    const int cod10 = int(r_.codTipo10);
    Armazena(r53_, QStringLiteral("TIPO53"), linha, numero, [&](auto& r) { return r.ValoresParaTabela(cod10); });
}

void Leitor::ImportaTxtReg54(const QString& linha, int numero) {
    // The item joins the file's note of its CNPJ, series and number, the
    // note of its own CFOP first; none when the file has no such note.
    const int cod10 = int(r_.codTipo10);
    // Only a line of the record's length is stored, and looked for.
    qint64 codigoNota = 0;
    const QString cfop = linha.mid(27, 4);
    if (linha.size() == TamanhoRegistro) {
        const auto ultima = ultimaNota_.constFind(ChaveDaNota(linha, 2, 18, 21));
        if (ultima != ultimaNota_.cend()) {
            // The chain runs from the last note back to the first.
            const std::array<char, 4> doItem = CfopDaLinha(linha, 27);
            qint64 primeira = 0, comCfop = 0;
            for (int i = *ultima; i >= 0; i = notas_[size_t(i)].anterior) {
                const Nota& x = notas_[size_t(i)];
                primeira = x.codigo;
                if (x.cfop == doItem) comCfop = x.codigo;
            }
            codigoNota = comCfop ? comCfop : primeira;
        }
    }
    const QString nota = codigoNota ? QString::number(codigoNota) : QString();
    const qint64 chave =
        Armazena(r54_, QStringLiteral("TIPO54"), linha, numero, [&](auto& r) { return r.ValoresParaTabela(cod10, nota); });
    if (!chave || !codigoNota) return;
    if (const auto p = posicaoSemCfop_.constFind(codigoNota); p != posicaoSemCfop_.constEnd())
        semCfop_[*p].cfopsDosItens.insert(cfop.trimmed());
}

void Leitor::FechaNotasSemCfop() {
    QStringList sem, tomadas;
    for (const NotaSemCfop& n : semCfop_) {
        QString gravado = n.cfop;
        const QString cfop = n.cfopsDosItens.size() == 1 ? *n.cfopsDosItens.cbegin() : QString();
        if (gravado.isEmpty() && cfop.size() == 4 && SoDigitos(cfop, 0, 4)) {
            sink_.Grava(QStringLiteral("TIPO50"), QString::fromLatin1(ComandoCfopDaNota),
                        {fb::Value(cfop), fb::Value(int64_t(n.codigo))});
            tomadas << QStringLiteral("%1 (%2)").arg(n.numero, cfop);
            gravado = cfop;
        }
        if (!CfopDeLista(gravado)) sem << n.numero;
    }
    QStringList partes;
    if (!sem.isEmpty()) partes << AvisoNotasSemCfop(sem);
    if (!tomadas.isEmpty())
        partes << QStringLiteral("%1 nota(s) sem CFOP gravada(s) com o CFOP de todos os seus itens (registro 54): %2")
                      .arg(tomadas.size())
                      .arg(tomadas.join(QStringLiteral(", ")));
    if (!partes.isEmpty()) r_.avisos << partes.join(QStringLiteral("; "));
}

void Leitor::ImportaTxtReg55(const QString& linha, int numero) {
    Bruta(linha, numero, QStringLiteral("registro tipo 55 não é gravado em tabela própria"));
}

void Leitor::ImportaTxtReg60(const QString& linha, int numero) {
    const QChar subtipo = linha.size() > 2 ? linha.at(2).toUpper() : QChar(u' ');
    if (subtipo == u'M')
        ImportaTxtReg60M(linha, numero);
    else if (subtipo == u'A')
        ImportaTxtReg60A(linha, numero);
    else if (subtipo == u'R')
        ImportaTxtReg60R(linha, numero);
    else
        Bruta(linha, numero, QStringLiteral("registro 60 de subtipo %1 não é gravado").arg(subtipo));
}

qint64 Leitor::ImportaTxtReg60M(const QString& linha, int numero) {
    const int cod10 = int(r_.codTipo10);
    const qint64 chave =
        Armazena(r60m_, QStringLiteral("TIPO60M"), linha, numero, [&](auto& r) { return r.ValoresParaTabela(cod10); });
    if (chave) reducoes_.insert(linha.mid(3, 8) + u'|' + linha.mid(11, 20), chave);
    return chave;
}

void Leitor::ImportaTxtReg60A(const QString& linha, int numero) {
    // The total joins the file's 60M of its date and ECF serial.
    const int cod10 = int(r_.codTipo10);
    const auto it = reducoes_.constFind(linha.mid(3, 8) + u'|' + linha.mid(11, 20));
    const QString z = it == reducoes_.constEnd() ? QString() : QString::number(*it);
    Armazena(r60a_, QStringLiteral("TIPO60A"), linha, numero, [&](auto& r) { return r.ValoresParaTabela(cod10, z); });
}

void Leitor::ImportaTxtReg60R(const QString& linha, int numero) {
    const int cod10 = int(r_.codTipo10);
    Armazena(r60r_, QStringLiteral("TIPO60R"), linha, numero, [&](auto& r) { return r.ValoresParaTabela(cod10); });
}

void Leitor::ImportaTxtReg61(const QString& linha, int numero) {
    const QChar subtipo = linha.size() > 2 ? linha.at(2).toUpper() : QChar(u' ');
    if (subtipo == u'R')
        ImportaTxtReg61R(linha, numero);
    else if (subtipo == u'M' || subtipo == u' ')
        ImportaTxtReg61M(linha, numero);
    else
        Bruta(linha, numero, QStringLiteral("registro 61 de subtipo desconhecido (%1)").arg(subtipo));
}

void Leitor::ImportaTxtReg61M(const QString& linha, int numero) {
    Bruta(linha, numero, QStringLiteral("registro tipo 61 não é gravado em tabela própria"));
}

void Leitor::ImportaTxtReg61R(const QString& linha, int numero) {
    Bruta(linha, numero, QStringLiteral("registro tipo 61R não é gravado em tabela própria"));
}

void Leitor::ImportaTxtReg74(const QString& linha, int numero) {
    const int cod10 = int(r_.codTipo10);
    Armazena(r74_, QStringLiteral("TIPO74"), linha, numero, [&](auto& r) { return r.ValoresParaTabela(cod10); });
}

void Leitor::ImportaTxtReg75(const QString& linha, int numero) {
    const int cod10 = int(r_.codTipo10);
    Armazena(r75_, QStringLiteral("TIPO75"), linha, numero, [&](auto& r) { return r.ValoresParaTabela(cod10); });
}

void Leitor::ImportaTxtReg76(const QString& linha, int numero) {
    Bruta(linha, numero, QStringLiteral("registro tipo 76 ainda não implementado"));
}

void Leitor::ImportaTxtReg77(const QString& linha, int numero) {
    Bruta(linha, numero, QStringLiteral("registro tipo 77 ainda não implementado"));
}

void Leitor::ImportaTxtReg90(const QString& linha, int numero) {
    ++registros90_;
    declarados_ << TotaisDoRegistro90(linha);
    const int cod10 = int(r_.codTipo10);
    Armazena(r90_, QStringLiteral("TIPO90"), linha, numero, [&](auto& r) { return r.ValoresParaTabela(cod10); });
}

void Leitor::ConfereTotais() {
    if (registros90_ == 0) {
        r_.avisos << QStringLiteral("o arquivo não tem registro 90 (encerramento): pode ter sido cortado");
        return;
    }
    // Type 99 counts every record of the file, lines of no record type aside.
    qint64 todos = 0;
    for (auto it = porTipo_.cbegin(); it != porTipo_.cend(); ++it)
        if (it.key().size() == 2 && it.key().at(0).isDigit() && it.key().at(1).isDigit()) todos += it.value();
    QSet<QString> vistos;
    for (const auto& [tipo, declarado] : declarados_) {
        if (vistos.contains(tipo)) continue;
        vistos.insert(tipo);
        const qint64 lidos = tipo == QLatin1String("99") ? todos : porTipo_.value(tipo);
        if (lidos != declarado)
            r_.avisos << QStringLiteral("registro 90: o tipo %1 declara %2 registros, o arquivo tem %3")
                             .arg(tipo)
                             .arg(declarado)
                             .arg(lidos);
    }
}

void Leitor::TipoRegistroNaoPrevisto(const QString& linha, int numero) {
    Bruta(linha, numero, QStringLiteral("registro tipo %1 não é gravado em tabela própria").arg(linha.left(2)));
}

void Leitor::Despacha(const QString& linha, int numero) {
    const QString tipo = linha.left(2);
    if (tipo.size() != 2 || !tipo.at(0).isDigit() || !tipo.at(1).isDigit()) {
        Bruta(linha, numero, QStringLiteral("tipo de registro não numérico"));
        return;
    }
    switch (tipo.toInt()) {
        case 50: ImportaTxtReg50(linha, numero); return;
        case 51: ImportaTxtReg51(linha, numero); return;
        case 53: ImportaTxtReg53(linha, numero); return;
        case 54: ImportaTxtReg54(linha, numero); return;
        case 55: ImportaTxtReg55(linha, numero); return;
        case 60: ImportaTxtReg60(linha, numero); return;
        case 61: ImportaTxtReg61(linha, numero); return;
        case 74: ImportaTxtReg74(linha, numero); return;
        case 75: ImportaTxtReg75(linha, numero); return;
        case 76: ImportaTxtReg76(linha, numero); return;
        case 77: ImportaTxtReg77(linha, numero); return;
        case 90: ImportaTxtReg90(linha, numero); return;
        default: TipoRegistroNaoPrevisto(linha, numero); return;
    }
}

void Leitor::Le(LinhasSintegra& linhas, int total) {
    r_ = ResultadoSintegra();
    r_.linhas = total;
    // Room for a note every four lines, made at once: a year's notes then
    // fit without the index growing (its old and new copies held together).
    ultimaNota_.reserve(total / 4);
    QString lida;
    if (!linhas.Proxima(lida)) {
        r_.situacao = SituacaoSintegra::Recusado;
        r_.motivo = QStringLiteral("não é arquivo SINTEGRA: arquivo vazio");
        return;
    }
    if (p_.aoLerLinha) p_.aoLerLinha(1);
    if (!ImportaTxtReg10(lida)) return;
    ++porTipo_[QStringLiteral("10")];
    if (p_.progresso) p_.progresso(1, r_.linhas);
    // Record 11 is the first line after record 10 that is not blank (LF CR
    // ends put a blank line between any two).
    bool segunda = true;
    while (linhas.Proxima(lida)) {
        if (p_.interrompe && p_.interrompe->load()) {
            r_.interrompida = true;
            r_.situacao = SituacaoSintegra::Erro;
            r_.motivo = QStringLiteral("cancelada pelo usuário");
            return;
        }
        const int numero = linhas.Numero();
        if (p_.aoLerLinha) p_.aoLerLinha(numero);
        const QString linha = Guardavel(lida, numero);
        r_.linhaFalha = numero;
        if (!linha.trimmed().isEmpty()) ++porTipo_[linha.left(2)];
        if (linha.trimmed().isEmpty()) {
            ++r_.linhasEmBranco;
        } else if (const QString nul = Rotinasgerais::ByteNulDaLinha(linha); !nul.isEmpty()) {
            // Kept raw, the byte shown as a blank: no table takes it.
            Bruta(QString(linha).replace(QChar(0), u' '), numero, nul);
        } else if (std::exchange(segunda, false)) {
            if (linha.startsWith(QLatin1String("11"))) {
                ImportaTxtReg11(linha, numero);
            } else {
                r_.avisos << QStringLiteral("o arquivo não tem registro 11 na segunda linha");
                Despacha(linha, numero);
            }
        } else {
            Despacha(linha, numero);
        }
        if (p_.progresso) p_.progresso(numero, r_.linhas);
    }
    r_.linhas = linhas.Numero();
    r_.linhaFalha = 0;
    FechaNotasSemCfop();
    ConfereTotais();
    r_.situacao = SituacaoSintegra::Importado;
}

}  // namespace

bool LeCabecalhoSintegra(const QString& linha, CabecalhoSintegra& c) {
    try {
        TSintegraReg10 r10;
        r10.Limpa();
        r10.desmontaTexto(LinhaGuardavelSintegra(linha).left(TamanhoRegistro));
        c = CabecalhoDe(r10.ColunasParaTabela(), r10.ValoresParaTabela(1));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void LeLinhasSintegra(LinhasSintegra& linhas, int totalLinhas, const ParametrosSintegra& p, SinkSintegra& sink,
                      ResultadoSintegra& r) {
    Leitor(p, sink, r).Le(linhas, totalLinhas);
}
