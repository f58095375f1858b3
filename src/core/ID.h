/*
 * Gives each kind of entity the number that it carries in its id field, by which filters and
 * handlers decide what an entity may do with another. InitWorn stores one of these in a worn item
 * and puts others in its release filter, while Tether and IOMedals compare an interactor's id
 * directly. The constants are plain ints, so a comparison sees the number and not the name. The
 * groups do not follow number ranges, so search the whole list before giving a new kind a value. A
 * separate enum numbers foods for merging.
 */
#pragma once

#include "engine/scene/Type.h"

/// The kinds of entities. Kinds are never saved, and some names share a value: filters cannot tell those apart.
namespace lumo::core::ID {

// Characters and their parts.
constexpr int CHARACTER = 100;
// Items set up with Holdable::No take this kind off their release filter. WATER_SPRINKLER is 101
// as well, so the removal covers both names.
constexpr int CHARACTER_HAND = 101;
// The bandage adds this kind to its filter beside CHARACTER. GROWABLEFIELD has the same number,
// 104.
constexpr int CHARACTER_MOUTH = 104;
// One of three names for 105, with GROWABLE and WOOD.
constexpr int BABY_CHARACTER = 105;
// This and the next two share their numbers with PIT, MAZE and MAZE_CRAYON: 106, 107 and 108. The
// kinds from 109 to 113 have theirs to themselves.
constexpr int PET = 106;
constexpr int FOUR_LEGGED = 107;
constexpr int FOUR_LEGGED_BACKSEAT = 108;
constexpr int FOUR_LEGGED_MOUTH = 109;
constexpr int BABY_WEAR = 110;
constexpr int NEW_BORN_BABY_WEAR = 111;
// The pacifier's filter lists this kind in place of CHARACTER, which works only while the two
// numbers differ.
constexpr int NEW_BORN_BABY_CHARACTER = 112;
constexpr int NEW_BORN_BABY_MOUTH = 113;

// Surfaces and things found all over town.
constexpr int CHARACTER_PALETTE = 3;
// A tethered item goes home when it is offered to this kind or to WALL. FLOOR is a kind of its
// own, 6, and does not trigger that.
constexpr int GROUND = 4;
constexpr int WALL = 5;
constexpr int FLOOR = 6;
constexpr int PALETTE = 7;
constexpr int GROUNDSURFACE = 8;
constexpr int SIMPLE = 9;
// HeadGearAdvance has this kind too, since it inherits HeadWear's Init. Helmet and HeadWearSpecial
// set their own, 6112 and 1011, so a check for 10 does not match them.
constexpr int HEAD_WEAR = 10;
constexpr int EYE_WEAR = 11;
constexpr int BED = 12;
constexpr int BODY_WEAR = 13;
constexpr int BABY_BODY_WEAR = 14;
constexpr int CHAIR = 20;
constexpr int CHARACTER_SPAWNER = 21;
constexpr int DUSTBIN = 22;
constexpr int DUSTBIN_TOP = 23;
constexpr int GLASS = 24;
constexpr int COUNTER_SURFACE = 25;
constexpr int BOUNDARIES = 26;
constexpr int BATHTUB = 27;
constexpr int BASKET = 28;
constexpr int EATABLE = 29;
constexpr int CHOPPING_PAD = 30;
constexpr int KNIFE = 31;
constexpr int JUICER = 32;
constexpr int MUG_HOLDER = 33;
constexpr int WATER_TAP = 34;
constexpr int OVEN = 35;
constexpr int SIMPLE_PLATE = 36;
constexpr int SLIDE = 37;
constexpr int TRAMPOLINE = 38;
constexpr int TV = 39;
constexpr int TV_REMOTE = 40;
// The Windows headers define a macro with this name. In a source file that includes them first,
// this declaration would not compile unless the macro is undefined.
constexpr int DELETE = 41;
// An ordinary kind, not a zero value. No name here stands for 0; the lowest number is 3, for
// CHARACTER_PALETTE.
constexpr int EMPTY = 42;
constexpr int TOILET = 43;
constexpr int HAIR_WEAR = 44;
constexpr int BUTTERFLY = 45;
constexpr int GAP = 46;
constexpr int GIFT_EGG = 47;
constexpr int LENS_EYEWEAR = 48;
// Out of sequence, and equal to PEN further down: code that tests for either name accepts both.
constexpr int BABY_PACIFIER = 61;
constexpr int BANDAID = 50;
constexpr int CHARCOAL = 51;
constexpr int BUCKET_SPA = 52;
constexpr int SPA_BOTTLE = 53;
constexpr int SPATUB = 54;
constexpr int ESSENTIALOIL = 55;
constexpr int FISHTANK = 56;
constexpr int FISHES = 57;
constexpr int BATHROOM = 58;
constexpr int MASKPACKET = 60;
constexpr int PEN = 61;
constexpr int FOOT_WEAR = 62;
constexpr int WATERBOTTLE = 63;
constexpr int INVISIBLE_TABLET = 64;
constexpr int HOLDER = 65;
constexpr int FLOATING = 66;
constexpr int UFO = 67;
constexpr int MINI_GATE = 68;
constexpr int TICKET_HOLDER = 69;
constexpr int THERMOMETER = 70;
constexpr int HEALTHMACHINE = 71;
constexpr int IR_THERMOMETER = 72;
constexpr int TABLET = 73;
constexpr int ANIMATED_BODYWEAR = 74;
constexpr int LAB_BEAKER = 75;
constexpr int CONVEYOR_BELT_MACHINE = 76;
constexpr int ESCALATOR = 77;
constexpr int ORAGAMI = 78;
constexpr int LOCKERKEY = 79;
constexpr int BALL_STAND = 80;
constexpr int SALON_OBJECTS_HOVER = 81;
constexpr int CHANGING_ROOM = 82;
constexpr int GRASS_SCULPTURE = 83;
constexpr int GRASS_CUTTER = 84;
constexpr int MAT_GARDEN = 85;
constexpr int SWING_CHAIR = 86;
constexpr int JUICE_MACHINE = 87;
constexpr int PATH_FOLLOWER = 88;
constexpr int TREASURE_BOX = 89;
constexpr int TREASURE_BOX_KEY = 90;
constexpr int PHOTO_FRAME = 91;
constexpr int HIDDEN_SHELF = 92;
constexpr int BRICK_OVEN = 93;
constexpr int BIRD = 94;
constexpr int BIRD_INTERACTION_AREA = 95;
constexpr int TRACTOR_HARVEST = 96;
constexpr int TREE_TOP = 97;
constexpr int FRUIT_COLLECTOR = 98;
constexpr int MAGICAL_PLANT = 99;
// From here the group runs into the numbers of the characters: 100, 101 and 104 to 108 are each
// used there too. A filter that lists CHARACTER, for example, holds 100 and so matches a
// WATER_PIPE as well. WRENCH and GRASS_TRIMMER, 102 and 103, fall into a gap and stay distinct.
constexpr int WATER_PIPE = 100;
constexpr int WATER_SPRINKLER = 101;
constexpr int WRENCH = 102;
constexpr int GRASS_TRIMMER = 103;
constexpr int GROWABLEFIELD = 104;
constexpr int GROWABLE = 105;
constexpr int WOOD = 105;
constexpr int PIT = 106;
constexpr int MAZE = 107;
constexpr int MAZE_CRAYON = 108;

// Home and kitchen.
constexpr int HOLDING_ROD = 2004;
constexpr int PLATE = 2003;
constexpr int TOWEL = 2005;
constexpr int WASHING_MACHINE = 2006;
constexpr int SIMPLE_CHAIR = 2007;
constexpr int GRAMOPHONE = 2008;
constexpr int CLOTHS_HOLDER = 2009;
constexpr int TISSUE_PAPER = 2010;
constexpr int MYSTERY_BOX = 2011;
constexpr int MYSTERY_KEY = 2012;
constexpr int SOAP = 2014;
constexpr int GIFT = 2015;
constexpr int MUSIC_INSTRUMENT = 2016;
constexpr int GRAMOPHONE_CD = 2018;
constexpr int CD_HOLDER = 2019;
constexpr int GIFT_BOX = 2020;
constexpr int OBJECT_SPAWNER = 2051;
constexpr int COOKING_POT = 2052;
constexpr int BIG_JAR = 2053;
constexpr int LADLE = 2054;
constexpr int LADLE_STAND = 2055;
constexpr int SPATULA = 2056;
constexpr int ICECREAM = 2101;
constexpr int FOOD_COOKER = 2102;
constexpr int PIANO_HOVER = 2103;
constexpr int PIANO_BUTTON = 2104;

// Castle and tableware.
constexpr int TABLE_SHELF = 1001;
constexpr int TISSUE = 1002;
constexpr int PICTURE_FRAME = 1003;
constexpr int BASKET_CONTAINER = 1004;
constexpr int WALLPAPER = 1005;
constexpr int FLOORPAPER = 1006;
constexpr int CUTLERY = 1007;
constexpr int DOUGH = 1008;
constexpr int FRUIT = 1009;
constexpr int TRASH = 1010;
// IsCharacterAsset compares with 10, 11 and 13 only, so it answers false for 1011, although the
// class with this kind derives from HeadWear.
constexpr int HEAD_WEAR_SPECIAL = 1011;
constexpr int PLATE_CONTAINER = 1012;
constexpr int COOKING_VESSEL = 1013;
constexpr int COOKING_VESSEL_LID = 1014;
constexpr int CLOTH_WARDROBE = 1015;
constexpr int PRINCESS_TOILET = 1016;
constexpr int PRINCESS_BRUSHHOLDER = 1017;
constexpr int PRINCESS_BRUSH = 1018;
constexpr int SHOWERHANDLE = 1019;
constexpr int TEAPOT = 1020;
constexpr int CUP = 1021;
constexpr int BUTTERFLYMINGAME = 1022;
constexpr int GERMS = 1023;
constexpr int WHITESPOT = 1024;

// Stone age and airport terminal.
constexpr int SPEARSHELF = 3001;
constexpr int AirplaneShelf = 3002;
constexpr int BONFIRE = 3003;
constexpr int WATERFALL = 3004;
constexpr int DINO = 3005;
constexpr int DINOCHAIR = 3006;
constexpr int CONVEYOR_BELT = 3007;
constexpr int FOOD = 3008;
constexpr int BAG = 3009;
constexpr int TROLLEY = 3010;
constexpr int SIDEWALL = 3011;
constexpr int GIFTPAPER = 3012;
constexpr int CC = 3013;
constexpr int CHARACTER_SCAN_MACHINE = 3014;
constexpr int CHILDREN_SERIALIZER = 3015;
constexpr int LOGWOOD = 3016;
constexpr int CAR = 3017;
constexpr int IECLOTHS_HOLDER = 3019;

// Hangar, clinic and offices.
constexpr int TOYCAR = 4005;
constexpr int TELESCOPE = 4006;
constexpr int TELEPHONE = 4007;
constexpr int TELEPHONEBASE = 4008;
constexpr int SIMPLETROLLEY = 4009;
constexpr int APPLYCOLOR = 4010;
constexpr int COLORABLE = 4011;
constexpr int WIPE = 4012;
constexpr int STAIN = 4013;
constexpr int AIRPUMP = 4014;
constexpr int TIRE = 4015;
constexpr int REDVEINS = 4016;
constexpr int DRAW_COLOR = 4001;
constexpr int PORTAL = 4002;
constexpr int CHAMELEON = 4003;
constexpr int HANGER = 4004;
// Same number as TOYCAR, 4005, just as MANEQUINNE_MACHINE and TELESCOPE are both 4006.
constexpr int MANEQUINNE = 4005;
constexpr int MANEQUINNE_MACHINE = 4006;
constexpr int SHUTTER = 4020;
constexpr int AIRPLANE = 4019;
// Shares 4016 with REDVEINS.
constexpr int TOOL = 4016;
constexpr int TOOLSTAND = 4017;
constexpr int CRACK = 4018;
constexpr int GASHANDLE = 4021;
constexpr int WATERSPRAY = 4022;
constexpr int FUELBOX = 4023;
constexpr int FOAM = 4024;
constexpr int WATERFILL = 4025;
constexpr int COLOR = 4026;
constexpr int LUGGAGECARRIER = 4028;
constexpr int LUGGAGETROLLEY = 4027;
constexpr int HELICOPTER = 4030;
constexpr int BLADE = 4031;
constexpr int OILCAN = 4032;
constexpr int COLORBOTTLE = 4033;
constexpr int BUCKET = 4034;
constexpr int SPOUNGE = 4035;
constexpr int HANGERBUTTON = 4036;
constexpr int CAMERA = 4037;
constexpr int LASERBEAM = 4038;
constexpr int CLOCK = 4040;
// Medals carry this kind too, because IOMedals runs NeckWear's Init and does not change the id.
constexpr int NECKWEAR = 4041;
constexpr int LIFT = 4045;
constexpr int LIFTBUTTON = 4046;
constexpr int ROPEPEN = 4047;
constexpr int DENTALTOOL = 4048;
constexpr int CHECKUPLIGHT = 4049;
constexpr int TEETHPLIER = 4050;
constexpr int TEETH = 4051;
constexpr int INJECTION = 4052;
constexpr int OVERHEADXRAY = 4053;
constexpr int CHAIR_DENTIST = 4054;
constexpr int AMBULANCE = 4065;
constexpr int HOSPITALBED = 4066;
constexpr int CLOTHESCHANGER = 4067;
constexpr int SYRINGEBOTTLE = 4068;
constexpr int WHEELCHAIR = 4070;
constexpr int SALINEPACK = 4071;
constexpr int SALINESTAND = 4072;
// The band finds its stand through a reference, not by looking for SALINESTAND, so this kind
// matters only to those that meet the band.
constexpr int SALINEBAND = 4073;
constexpr int MASKWEAR = 4074;
constexpr int OXYGENMASK = 4075;
constexpr int XRAY = 4076;
constexpr int SLEEPING_XRAY = 4077;
// Neckwear adds this kind to its release filter, next to the CHARACTER that InitWorn puts there.
constexpr int XRAYBOARD = 4078;
constexpr int XRAYPRINT = 4079;
constexpr int BODYWEIGHT = 4080;
constexpr int PLASTER = 4081;
constexpr int SONOGRAPH = 4085;
constexpr int CARDSCANEER = 4086;
constexpr int CARD = 4087;
constexpr int BABY_BATHTUBE = 4088;
constexpr int WAVEFORMSLIDER = 4089;
constexpr int BATHPOOL = 4090;
constexpr int HEARTBEAT = 4095;
// Shares 4090 with BATHPOOL. The list is not sorted here: HEARTBEAT, 4095, comes before 4091 to
// 4094.
constexpr int FISH_MINI = 4090;
constexpr int HOOK = 4091;
constexpr int SHAMPOO = 4092;
constexpr int BONE = 4093;
constexpr int BROKEN_BONES = 4094;
constexpr int SWIMMINGPOOL = 4100;
constexpr int WOUNDMINIGAME = 4101;
constexpr int WOUNDCLEANER = 4102;
constexpr int WOUNDDIRT = 4103;
constexpr int STITCHER = 4104;
constexpr int WOUNDCUT = 4105;
constexpr int BABY_BATHTUB = 4107;
constexpr int DOORSENSOR = 4108;
constexpr int STATUESTAND = 4109;
constexpr int STATUE = 4110;
constexpr int BULB = 4111;
constexpr int LOCKER = 4112;
constexpr int BOOK = 4113;
constexpr int EMERGENCY_ALARM = 4114;
constexpr int EMERGENCY_DOOR = 4115;
constexpr int ANIMATED_EYEWEAR = 4116;
constexpr int SPRITE = 4117;
constexpr int EMERGENCY_LIGHTS = 4118;
// Shares 4110 with STATUE.
constexpr int STACKOBJECT = 4110;
constexpr int COPIER_MACHINE = 5111;
// Shares 5001 with BANANA, at the end of the list.
constexpr int HOVER_ANIM = 5001;
constexpr int LOCKSCANNER = 5021;
constexpr int TENNIS_COURT = 4201;
constexpr int POSTER = 4202;
constexpr int POSTERBOARD = 4203;

// Play, school, salon, farm and bank.
constexpr int BOUNCEAREA = 6001;
constexpr int BALL = 6002;
constexpr int PLAYAREA = 6003;
constexpr int FLOWER = 6004;
constexpr int TREE = 6005;
constexpr int DVD = 6006;
constexpr int DVDPLAYER = 6007;
constexpr int PUZZLEPIECE = 6008;
constexpr int PUZZLESLOT = 6009;
constexpr int PLANET_POSITION = 6010;
constexpr int PLANET = 6011;
constexpr int SPECIAL_TOY = 6012;
constexpr int TOY_ANIM = 6013;
constexpr int POTTERY = 6019;
constexpr int TROLLEY_STAIRS = 6020;
constexpr int BEAKER = 6021;
constexpr int APPARATUS = 6022;
constexpr int FLASK = 6023;
constexpr int FLASKSTAND = 6024;
constexpr int FUNNEL = 6025;
constexpr int TESTTUBE = 6026;
constexpr int TESTTUBEHOLDER = 6027;
constexpr int GEMS = 6028;
constexpr int PANEL = 6029;
constexpr int PANEL_BUTTON = 6030;
constexpr int BALLOON = 6031;
constexpr int MOVIETHEATRESCREEN = 6032;
constexpr int FOOD_MENU = 6033;
constexpr int FOOD_PANEL = 6034;
constexpr int FOOD_TICKET = 6035;
constexpr int FOOD_CREATOR = 6036;
constexpr int PATH_FOLLOW_ROBOT = 6037;
constexpr int ROBOT_DIAS = 6038;
constexpr int CUPCAKE_MACHINE = 6039;
constexpr int CUPCAKE_MACHINE_BUTTON = 6040;
constexpr int WRIST_ACCESSORY_HANDLER = 6500;
constexpr int WRIST_ACCESSORY = 6501;
constexpr int HAIR_ACCESSORY_HANDLER = 6502;
constexpr int HAIR_ACCESSORY = 6503;
constexpr int EARRING_ACCESSORY_HANDLER = 6504;
constexpr int EARRING_ACCESSORY = 6505;
constexpr int RANDOM_FACE_TATTOO_MACHINE = 6600;
// From here to BUCKETBEACH the numbers 6029 to 6036 are used a second time, in the same order as
// from PANEL to FOOD_CREATOR. CHARACTER_HAIR and FOOD_MENU, for example, are both 6033. Two names
// with one value cannot be case labels of the same switch, as the compiler rejects the duplicate.
constexpr int BODY_BRUSH = 6029;
constexpr int POT_SLOT = 6030;
constexpr int POT_MUD = 6031;
constexpr int HAIR_SPRAY = 6032;
constexpr int CHARACTER_HAIR = 6033;
constexpr int SAND_DIGGER = 6034;
constexpr int SAND_CASTLE = 6035;
constexpr int BUCKETBEACH = 6036;
constexpr int BOAT_MINIGAME = 6047;
constexpr int BOAT = 6048;
// One of three names for 6037, with PATH_FOLLOW_ROBOT and DASHINGCAR_AREA. COUNTING_MACHINE below
// shares 6038 with ROBOT_DIAS.
constexpr int HOOK_BEACH = 6037;
constexpr int COUNTING_MACHINE = 6038;
constexpr int DASHINGCAR_AREA = 6037;
// Shares 6040 with CUPCAKE_MACHINE_BUTTON, while 6039 belongs to CUPCAKE_MACHINE alone.
constexpr int DASHINGCAR = 6040;
constexpr int MODULAR_ROBOT = 6041;
constexpr int MODULAR_ROBOT_PART = 6042;
constexpr int HAIR_DRYER = 6043;
constexpr int SKATEBOARD = 6044;
constexpr int KEYHOLE = 6050;
constexpr int HAMMERS = 6051;
constexpr int FLOATINGTUBE = 6052;
constexpr int RANDOM_MINIGAME_PLAYER = 6100;
constexpr int STOP_WATCH = 6101;
constexpr int SEWING_MACHINE = 6102;
constexpr int THREAD_BALLS = 6103;
constexpr int PACKING_BOX = 6104;
constexpr int HAIRMACHINE = 6105;
constexpr int FILLED_BOXES = 6106;
constexpr int HARVESTFIELD = 6107;
constexpr int SEED = 6108;
constexpr int SEEDPACKET = 6109;
constexpr int SHOVEL = 6110;
constexpr int POPCORN_MACHINE = 6150;
constexpr int POPCORN_CUP = 6151;
constexpr int CONE_ICECREAM = 6111;
// A helmet has this kind instead of HEAD_WEAR, so whatever should accept every hat has to list 10,
// 1011 and 6112.
constexpr int HELMET = 6112;
constexpr int POTTERYTOOLS = 6113;
constexpr int WATERGUN = 6114;
constexpr int STANDING = 6120;
constexpr int DOUGHSINGLE = 6201;
constexpr int DOUGHSLOT = 6202;
constexpr int CAKE = 6203;
constexpr int CRACKER = 6121;
constexpr int COLLECTOR = 6122;
constexpr int PIPE = 6123;
constexpr int PIPECONNECTOR = 6124;
constexpr int FAKE_CARD = 6125;
constexpr int INSERT_MONEY = 6126;
constexpr int ATM_CARD = 6127;
constexpr int ATM_SCANNER = 6128;

// Fruit.
constexpr int BANANA = 5001;
constexpr int PINEAPPLE = 5002;
// Not the same as MergeID::APPLE, which is 21. That enum is scoped, so equal names do not clash,
// and its values do not convert to int without a cast.
constexpr int APPLE = 5003;

/// What a food counts as in the table of merges.
enum class MergeID {
  // Has the value 0, and so is what a value-initialised MergeID holds. The others count up from it
  // by position, so an entry put in the middle shifts all those after it.
  DEFAULT,
  BANANA,
  BREAD,
  BURGER,
  CAPSICUM,
  CHEESE,
  CORN,
  CHOCOCHIPS,
  EGG,
  FISH,
  MEAT,
  MILK,
  ICE,
  POTATO,
  RICE_GRAIN,
  STRAWBERRY,
  SOAP,
  TOMATO,
  GRAPES,
  SAUCE,
  ORANGE,
  APPLE,
  ONION,
  SHELL,
  SPECIALSHELL
};
// Repeats the enumerators in the order of their declaration, from DEFAULT, 0, to SPECIALSHELL, 24.
// The two lists are kept by hand, so change both when a food is added, renamed or removed.
LUMO_ENUM(MergeID, DEFAULT, BANANA, BREAD, BURGER, CAPSICUM, CHEESE, CORN, CHOCOCHIPS, EGG, FISH, MEAT, MILK, ICE,
          POTATO, RICE_GRAIN, STRAWBERRY, SOAP, TOMATO, GRAPES, SAUCE, ORANGE, APPLE, ONION, SHELL, SPECIALSHELL)

/// Whether things of this kind are worn on the head, the eyes or the body.
constexpr bool IsCharacterAsset(int id) { return id == HEAD_WEAR || id == EYE_WEAR || id == BODY_WEAR; }

/// Whether the trash treats things of this kind as food. No kind is singled out so far.
constexpr bool IsEatableItem(int /*id*/) { return false; }

}  // namespace lumo::core::ID
